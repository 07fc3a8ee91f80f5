// TrafficDatabaseBuilder: builds a traffic file from the airport database, aircraft types and
// schedules files named on its command line.
#include <cstdio>
#include <string>
#include <vector>

#include "compiler/program_main.h"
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
    compiler::print_summary("TrafficDatabaseBuilder", outcome.log, cmd.options.log);
    return outcome.code;
}

}  // namespace

int main(int argc, char** argv) {
    return compiler::guarded_main("TrafficDatabaseBuilder", argc, argv, run);
}
