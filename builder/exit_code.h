// The exit codes of Quarnel. An automatic run ends with its result code; every other way out of
// the program ends with Success.
#pragma once

namespace quarnel {

enum class ExitCode : int {
    Success = 0,            // interactive close, automatic success, another copy already running
    NoSimulatorFolder = 1,  // automatic run asked for a version whose folder is not known
    Cancelled = 4,          // automatic run cancelled by the user
    CannotCreateFile = 5,   // automatic run could not create the list file
    Failure = 2,            // an unexpected error ended the program (reported on stderr)
};

}  // namespace quarnel
