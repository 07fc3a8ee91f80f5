// Reading a compiler's log for the input lines it skipped. The compilers in the compiler folder
// write one log line per skipped input line: the input file's name, " line ", its number, ": ",
// the reason and "; line skipped". A log in any other form names no line.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace generator {

// The lines of `file_name` (letter case ignored) that the log at `log_path` says were skipped,
// by line number (from 1), each with the compiler's reason. Empty when the log cannot be read.
std::map<std::size_t, std::string> skipped_lines_in_log(std::string_view log_path,
                                                        std::string_view file_name);

}  // namespace generator
