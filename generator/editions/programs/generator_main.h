// The entry point shared by both generator editions: the window, or the batch mode when the
// first argument begins with "--".
#pragma once

#include "generator/editions/edition.h"
#include "generator/editions/programs/exit_code.h"

namespace generator {

int generator_main(int argc, char** argv, const Edition& edition);

}  // namespace generator
