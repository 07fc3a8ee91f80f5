// The entry point shared by both generator editions.
#pragma once

#include "generator/editions/edition.h"

namespace generator {

int generator_main(int argc, char** argv, const Edition& edition);

}  // namespace generator
