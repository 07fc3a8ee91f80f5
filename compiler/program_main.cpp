/*
 * Runs a program body so that its exit code becomes the process's, reports any escaping exception
 * on standard error and turns it into InternalError, and prints the run's one-line summary.
 */
#include "compiler/program_main.h"

#include <cstdio>
#include <exception>

#include "platform/process.h"

namespace compiler {

int guarded_main(const char* program, int argc, char** argv, ProgramBody body) {
    try {
        return to_int(body(platform::program_arguments(argc, argv)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: internal error: %s\n", program, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: internal error\n", program);
    }
    return to_int(ExitCode::InternalError);
}

void print_summary(const char* program, const RunLog& log, std::string_view log_path) {
    std::printf("%s: %s\n", program, log.summary(log_path).c_str());
}

}  // namespace compiler
