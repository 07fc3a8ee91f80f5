#include "platform/code_page.h"

namespace platform {

// Wine runs the Windows programs with the code page of Western Europe.
std::optional<std::string> to_windows_program_code_page(std::string_view utf8) {
    return utf8_to_cp1252(utf8);
}

std::string from_windows_program_code_page(std::string_view text) {
    return cp1252_to_utf8(text);
}

}  // namespace platform
