// The generator's exit codes, in window and batch mode.
#pragma once

namespace generator {

enum class ExitCode : int {
    Ok = 0,              // closed by Exit, a second window copy that ended silently, batch done
    EndedAtOnce = 1,     // a running simulator, a rejected set-up, a missing working file,
                         // another copy running (batch)
    Failure = 2,         // an unexpected error, or a generation that installed nothing
    Refused = 3,         // batch: the choices cannot make a day, or the command does not apply
    BadCommandLine = 4,  // batch: unknown or incomplete arguments (the usage is printed)
    NoDisplay = 5,       // the window was asked for where there is no display to show it on
};

inline int code(ExitCode exit_code) {
    return static_cast<int>(exit_code);
}

}  // namespace generator
