// Exit codes of zandor and TrafficDatabaseBuilder.
#pragma once

namespace compiler {

enum class ExitCode : int {
    Success = 0,
    LinesSkipped = 1,  // output written; some input lines were skipped (see the log)
    BadCommandLine = 2,
    BadSettings = 3,       // settings file missing, or a key it must hold is empty
    InputUnreadable = 4,   // an input file cannot be read (or --dump: not a traffic file)
    NothingToCompile = 5,  // no flight plan survived the checks; no traffic file written
    OutputFailed = 6,      // a file could not be written; the earlier one stays
    InternalError = 7,
};

inline int to_int(ExitCode code) {
    return static_cast<int>(code);
}

}  // namespace compiler
