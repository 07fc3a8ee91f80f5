// The entry point shared by both generator editions.
#pragma once

#include "generator/editions/edition.h"

namespace generator {

// The generator's exit codes.
enum class ExitCode : int {
    Ok = 0,           // closed by Exit, or a second copy that ended silently
    EndedAtOnce = 1,  // a running simulator, a rejected set-up or a missing working file
    Failure = 2,      // an unexpected error
};

int generator_main(int argc, char** argv, const Edition& edition);

}  // namespace generator
