// The action behind the generate button `flugplan`: the window's choices as plain values, the
// busy state, the compiler input files, compiling and installing, and the messages the user
// must see. Window thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "generator/startup/program_context.h"
#include "generator/traffic/install.h"
#include "generator/traffic/random_source.h"

namespace generator {

class Startseite;

// What a generation uses besides the window; an empty member takes the program's own.
struct GenerateTools {
    RandomSource* random = nullptr;              // a SeededRandom per generation
    std::function<std::uint32_t()> time_of_day;  // seconds since midnight, the seed
    ProgramRunner run;                           // run_and_wait with the context's seams
};

// Runs one whole generation and returns with the window idle again.
void generate_traffic(Startseite& window, ProgramContext& context, const GenerateTools& tools = {});

}  // namespace generator
