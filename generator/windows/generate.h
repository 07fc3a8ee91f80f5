// The action behind the generate button `flugplan`: one generation from the window's choices,
// with the window's busy state around it and the message the user must see. Window thread only.
#pragma once

#include "generator/startup/program_context.h"
#include "generator/traffic/generation_run.h"

namespace generator {

class Startseite;

// Runs one whole generation from the window and returns with the window idle again.
void generate_traffic(Startseite& window, ProgramContext& context,
                      const GenerationServices& services = {});

}  // namespace generator
