// A per-user lock that tells whether another copy of a program runs. The lock lives as long as
// the object; the operating system drops it when the process ends, however it ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct InstanceClaim;

class SingleInstance {
  public:
    // Takes the lock named `name`: the lock, a sign that another copy holds it, or the reason
    // why it cannot be taken.
    static InstanceClaim acquire(std::string_view name);
    SingleInstance(SingleInstance&& other) noexcept;
    SingleInstance& operator=(SingleInstance&&) = delete;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    // The folder where the lock files of this user lie (for a running copy's local socket too):
    // RUNVALE_LOCK_DIR when set; else the user's runtime folder (XDG_RUNTIME_DIR) when it is a
    // folder of this user that no one else can write; else a folder of the user's own, made in
    // the temporary folder (TMPDIR, else /tmp).
    static std::string lock_folder();
    // The name of the local channel by which the copy holding lock `name` is reached: a socket
    // path in the lock folder, per user like the lock.
    static std::string channel_name(std::string_view name);

  private:
    explicit SingleInstance(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// A lock held by another copy is told apart from one that cannot be taken at all (a lock
// folder or file that is not the user's own, a folder that cannot be made): only the first
// means that a copy runs.
struct InstanceClaim {
    enum class Status { Taken, HeldElsewhere, Unavailable };
    Status status = Status::Unavailable;
    std::optional<SingleInstance> lock;  // when Taken
    std::string path;                    // the lock file
    std::string reason;                  // why it cannot be taken, when Unavailable

    // "The lock against a second copy cannot be taken: <path>: <reason>"
    std::string unavailable_message() const {
        return "The lock against a second copy cannot be taken: " + path + ": " + reason;
    }
};

}  // namespace platform
