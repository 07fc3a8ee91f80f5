#include "platform/code_page.h"

namespace platform {

// Wine runs the Windows programs with the code page of Western Europe.
std::optional<std::string> to_windows_program_code_page(std::string_view utf8) {
    return utf8_to_cp1252(utf8);
}

std::string from_windows_program_code_page(std::string_view text) {
    return cp1252_to_utf8(text);
}

std::string folder_to_compiler_settings(std::string_view folder) {
    return std::string(folder);
}

std::string folder_from_compiler_settings(std::string_view value) {
    return std::string(value);
}

}  // namespace platform
