#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/paths.h"

namespace platform {

std::string executable_folder() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return current_folder();
    return folder_of(std::string_view(buffer, static_cast<size_t>(n)));
}

std::string folder_to_start_choosing() {
    const char* home = std::getenv("HOME");
    const std::string home_folder = home != nullptr ? home : "";
    const char* prefix = std::getenv("WINEPREFIX");
    const std::string wine = prefix != nullptr && *prefix != '\0' ? prefix
                             : home_folder.empty()                ? std::string()
                                                                  : join_path(home_folder, ".wine");
    if (!wine.empty() && is_directory(join_path(wine, "drive_c"))) {
        return join_path(wine, "drive_c");
    }
    return home_folder;
}

}  // namespace platform
