/*
 * Runs a command through popen, collects all of its standard output, and reports the exit status
 * only when the process exited normally.
 */
#include "tests/support/shell.h"

#include <sys/wait.h>

#include <cstdio>

namespace test_support {

std::pair<int, std::string> shell(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, {}};
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int status = ::pclose(pipe);
    // A command ended by a signal gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string shell_quoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace test_support
