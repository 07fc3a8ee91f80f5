// Text in the Windows code page 1252, the single-byte code page in which Windows programs of
// Western Europe read settings files and their command line, and UTF-8, in which this system
// names files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Nothing when the text is not valid UTF-8 or holds a character code page 1252 lacks.
std::optional<std::string> utf8_to_cp1252(std::string_view utf8);
// Every byte has a character except 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which stay as the control
// characters of the same number.
std::string cp1252_to_utf8(std::string_view text);

// Text in the code page in which Windows programs read their settings files and command lines:
// code page 1252 under Wine, the system's ANSI code page on Windows (whatever a program's own
// manifest names for itself). Nothing when a character has no form there.
std::optional<std::string> to_windows_program_code_page(std::string_view utf8);
std::string from_windows_program_code_page(std::string_view text);

}  // namespace platform
