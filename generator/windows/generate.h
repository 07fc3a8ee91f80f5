// The action behind the generate button `flugplan`: the compiler input files, compiling and
// installing from the window's choices as plain values, and the window around it (busy state,
// the message the user must see). The batch mode runs the same generation without a window.
// Window thread only.
#pragma once

#include <cstdint>
#include <functional>

#include <string>

#include "generator/startup/choices.h"
#include "generator/startup/program_context.h"
#include "generator/traffic/generation.h"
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
};

// One whole generation from the main window's choices; shows nothing (the runner's warning
// aside) and leaves the message to the caller.
GenerationRun run_generation(const MainWindowChoices& choices, ProgramContext& context,
                             const GenerateTools& tools = {});

// Runs one whole generation from the window and returns with the window idle again.
void generate_traffic(Startseite& window, ProgramContext& context, const GenerateTools& tools = {});

}  // namespace generator
