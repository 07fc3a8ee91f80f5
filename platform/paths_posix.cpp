/*
 * Linux versions of the executable and start-folder queries: the program is named through the
 * /proc/self/exe link, which keeps pointing at the running file even after it is replaced on disk,
 * and no fonts folder is reported.
 */
#include <limits.h>
#include <unistd.h>

#include <string>

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/wine_prefix.h"

namespace platform {

std::string executable_path() {
    return "/proc/self/exe";
}

std::string executable_folder() {
    char buffer[PATH_MAX];
    // readlink does not terminate the text, so its length `n` bounds the view; if it fails, the
    // current folder stands in.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return current_folder();
    return folder_of(std::string_view(buffer, static_cast<size_t>(n)));
}

std::optional<std::string> system_fonts_folder() {
    return std::nullopt;
}

std::string folder_to_start_choosing() {
    // A Wine prefix is used only if its drive_c folder really exists; otherwise HOME, or empty
    // text.
    if (const auto prefix = wine_prefix(); prefix && is_directory(join_path(*prefix, "drive_c"))) {
        return join_path(*prefix, "drive_c");
    }
    return environment_variable("HOME").value_or("");
}

}  // namespace platform
