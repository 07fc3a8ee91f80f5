// The frame both programs' main functions share: the arguments as one token each, the log
// printed, and every escaping exception turned into ExitCode::InternalError.
#pragma once

#include <string>
#include <vector>

#include "compiler/exit_code.h"
#include "compiler/run_log.h"

namespace compiler {

using ProgramBody = ExitCode (*)(const std::vector<std::string>& args);

int guarded_main(const char* program, int argc, char** argv, ProgramBody body);

// Prints the log's lines on standard output.
void print_log(const RunLog& log);

}  // namespace compiler
