// TrafficDatabaseBuilder: builds a traffic file from the airport database, aircraft types and
// schedules files named on its command line.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "compiler/exit_code.h"
#include "compiler/tdbb_run.h"

namespace {

using compiler::ExitCode;

ExitCode run(const std::vector<std::string>& args) {
    const auto cmd = compiler::parse_tdbb_arguments(args);
    if (cmd.kind == compiler::TdbbCommand::Kind::Help) {
        std::fputs(compiler::tdbb_usage().c_str(), stdout);
        return ExitCode::Success;
    }
    if (cmd.kind == compiler::TdbbCommand::Kind::Invalid) {
        std::fprintf(stderr, "TrafficDatabaseBuilder: %s\n%s", cmd.error.c_str(),
                     compiler::tdbb_usage().c_str());
        return ExitCode::BadCommandLine;
    }
    const auto outcome = compiler::run_tdbb(cmd.options);
    for (const std::string& line : outcome.log.lines())
        std::printf("%s\n", line.c_str());
    return outcome.code;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return compiler::to_int(run(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "TrafficDatabaseBuilder: internal error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "TrafficDatabaseBuilder: internal error\n");
    }
    return compiler::to_int(ExitCode::InternalError);
}
