// One whole generation: the compiler input files from the user's choices, then compiling and
// installing. Plain values in, plain values out; the caller shows the message (the window in a
// box, the batch mode on the error output). No Qt, no window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "generator/traffic/command_lines.h"
#include "generator/traffic/generation.h"
#include "generator/traffic/install.h"
#include "generator/traffic/random_source.h"

namespace generator {

// What a generation uses besides the choices; an empty random source or time of day takes the
// program's own. `run` is required.
struct GenerationServices {
    RandomSource* random = nullptr;              // a SeededRandom per generation
    std::function<std::uint32_t()> time_of_day;  // seconds since midnight, the seed
    ProgramRunner run;                           // run_and_wait with the program's seams
};

// What one generation did: the input files (or why they were not written) and, once they were,
// compiling and installing.
struct GenerationRun {
    GenerationResult input;
    InstallOutcome install;  // meaningful when input.written()

    bool installed() const { return input.written() && install.installed(); }
    bool refused() const { return input.status == GenerationStatus::Refused; }
    // The message the user must see, with its title; empty text when there is none.
    const std::string& title() const { return input.written() ? install.title : input.title; }
    const std::string& message() const { return input.written() ? install.message : input.message; }
    // What was installed; meaningful when installed().
    const GenerationSummary& summary() const { return install.summary; }
};

// Runs one whole generation for `request` (its seed is taken from the services' time of day)
// into the simulator folder; shows nothing and leaves the message to the caller.
GenerationRun run_generation(GenerationRequest request, const std::string& simulator_folder,
                             const GenerationServices& services);

}  // namespace generator
