#include "platform/code_page.h"
#include "platform/paths.h"
#include "platform/wine.h"
#include "platform/wine_native.h"

namespace platform {

bool native::locale_is_utf8() {
    return true;
}

bool windows_programs_run_natively() {
    return true;
}

// Windows programs start directly: no loader, no prefix, no drive map.
WineSetup find_wine(std::string_view) {
    return {};
}

WindowsPath windows_program_path(const DriveMap&, std::string_view path) {
    // The path is a Windows path already; the program reads it in the system's code page.
    if (!to_windows_program_code_page(path)) return {{}, WindowsPathError::CodePage};
    return {native_separators(path), WindowsPathError::None};
}

std::optional<std::string> path_of_windows_value(const DriveMap&, std::string_view value) {
    if (!is_windows_path(value)) return std::nullopt;
    return native_separators(from_windows_program_code_page(value));
}

}  // namespace platform
