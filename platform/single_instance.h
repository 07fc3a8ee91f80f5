// A per-user lock that tells whether another copy of a program runs. The lock lives as long as
// the object; the operating system drops it when the process ends, however it ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SingleInstance {
  public:
    // Takes the lock named `name`; nothing when another process holds it. The lock files lie in
    // RUNVALE_LOCK_DIR when set, else in the user's runtime folder.
    static std::optional<SingleInstance> acquire(std::string_view name);
    SingleInstance(SingleInstance&& other) noexcept;
    SingleInstance& operator=(SingleInstance&&) = delete;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    // The folder where the lock files of this user lie (for a running copy's local socket too).
    static std::string lock_folder();
    // The name of the local channel by which the copy holding lock `name` is reached: a socket
    // path in the lock folder, per user like the lock.
    static std::string channel_name(std::string_view name);

  private:
    explicit SingleInstance(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace platform
