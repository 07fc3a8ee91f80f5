// The entry point shared by both generator editions: the window, or the batch mode when the
// first argument begins with "--".
#pragma once

#include "generator/batch/exit_code.h"
#include "generator/editions/edition.h"

namespace generator {

int generator_main(int argc, char** argv, const Edition& edition);

}  // namespace generator
