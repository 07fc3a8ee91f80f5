#include <limits.h>
#include <unistd.h>

#include <string>

#include "platform/paths.h"

namespace platform {

std::string executable_folder() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return current_folder();
    return folder_of(std::string_view(buffer, static_cast<size_t>(n)));
}

}  // namespace platform
