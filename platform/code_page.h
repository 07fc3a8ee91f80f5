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

// A folder as the traffic compilers' settings files hold it on this system. On Windows every
// compiler, the stand-ins too, is a Windows program: the text is in the code page of Windows
// programs (the folder unchanged when that code page lacks one of its characters; the generation
// refuses such a folder before any compiler runs). Elsewhere the folder stands as it is: the
// generation writes it in a Wine compiler's form itself.
std::string folder_to_compiler_settings(std::string_view folder);
// The folder of such a settings value, in UTF-8.
std::string folder_from_compiler_settings(std::string_view value);

}  // namespace platform
