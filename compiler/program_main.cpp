#include "compiler/program_main.h"

#include <cstdio>
#include <exception>

namespace compiler {

int guarded_main(const char* program, int argc, char** argv, ProgramBody body) {
    try {
        return to_int(body(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: internal error: %s\n", program, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: internal error\n", program);
    }
    return to_int(ExitCode::InternalError);
}

void print_log(const RunLog& log) {
    for (const std::string& line : log.lines()) std::printf("%s\n", line.c_str());
}

}  // namespace compiler
