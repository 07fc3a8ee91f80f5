// The channel by which a second start of a program reaches the running copy: the running copy
// listens on it, and a second start connects and asks it to show its window.
#pragma once

#include <QLocalServer>
#include <functional>
#include <string>

namespace platform {

class InstanceChannel {
  public:
    // Listens on `name` (a name from platform::SingleInstance::channel_name); `on_request`
    // runs on the window thread for every start of another copy. A channel left behind by a
    // copy that ended without cleaning up is replaced: the caller holds the instance lock.
    InstanceChannel(const std::string& name, std::function<void()> on_request);

  private:
    QLocalServer server_;
};

// Asks the copy listening on `name` to show its window; false when none answered.
bool notify_running_copy(const std::string& name);

}  // namespace platform
