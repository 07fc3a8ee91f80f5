// Runs a shell command for tests that start built programs: its exit code and what it printed.
#pragma once

#include <string>
#include <utility>

namespace test_support {

// The exit code (-1 when the command did not exit normally) and the standard output.
std::pair<int, std::string> shell(const std::string& command);

// The text in single quotes, as one shell word (for paths with blanks).
std::string shell_quoted(const std::string& text);

}  // namespace test_support
