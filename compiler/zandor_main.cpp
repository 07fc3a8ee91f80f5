// zandor: compiles the flight plans named in zandor.ini into a traffic file, or lists one.
#include <cstdio>
#include <string>
#include <vector>

#include "compiler/program_main.h"
#include "compiler/traffic_file.h"
#include "compiler/zandor_run.h"
#include "platform/paths.h"

namespace {

using compiler::ExitCode;

// On a read failure, prints the path and the reader's error to stderr; otherwise writes the
// formatted listing to stdout with its exact size.
ExitCode dump(const std::string& path) {
    const auto decoded = compiler::read_traffic_file(path);
    if (!decoded.file) {
        std::fprintf(stderr, "zandor: %s: %s\n", path.c_str(), decoded.error.c_str());
        return ExitCode::InputUnreadable;
    }
    const std::string listing = compiler::format_traffic_file(*decoded.file);
    std::fwrite(listing.data(), 1, listing.size(), stdout);
    return ExitCode::Success;
}

// Help and Invalid print the usage text, to stdout and stderr respectively. A Run uses the
// executable's own folder as the program folder, then prints a summary that points to the log
// there and returns the run's exit code.
ExitCode run(const std::vector<std::string>& args) {
    const auto cmd = compiler::parse_zandor_arguments(args);
    switch (cmd.kind) {
        case compiler::ZandorCommand::Kind::Help:
            std::fputs(compiler::zandor_usage().c_str(), stdout);
            return ExitCode::Success;
        case compiler::ZandorCommand::Kind::Invalid:
            std::fprintf(stderr, "zandor: %s\n%s", cmd.error.c_str(),
                         compiler::zandor_usage().c_str());
            return ExitCode::BadCommandLine;
        case compiler::ZandorCommand::Kind::Dump:
            return dump(cmd.dump_path);
        case compiler::ZandorCommand::Kind::Run:
            break;
    }
    const std::string folder = platform::executable_folder();
    const auto outcome = compiler::run_zandor(folder, cmd.options);
    compiler::print_summary("zandor", outcome.log,
                            platform::join_path(folder, compiler::kZandorLog));
    return outcome.code;
}

}  // namespace

// guarded_main is given the program name and run as the callback that handles the arguments.
int main(int argc, char** argv) {
    return compiler::guarded_main("zandor", argc, argv, run);
}
