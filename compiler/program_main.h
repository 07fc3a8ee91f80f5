// The frame both programs' main functions share: the arguments as one token each, the log
// printed, and every escaping exception turned into ExitCode::InternalError.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compiler/exit_code.h"
#include "compiler/run_log.h"

namespace compiler {

using ProgramBody = ExitCode (*)(const std::vector<std::string>& args);

int guarded_main(const char* program, int argc, char** argv, ProgramBody body);

// Prints the run's one summary line on standard output, the program's name first; the details
// are in the log file at `log_path` (empty when none is written).
void print_summary(const char* program, const RunLog& log, std::string_view log_path);

}  // namespace compiler
