// The action behind the button `refreshen` ("Refresh lists"): both choice lists rebuilt from
// the simulator while the main window is hidden, every unchanged line keeping its check mark and
// the main airport's entries checked (a builder run that wrote no new list leaves both lists as
// they were), and the program ended at once when a working file has gone. Window thread only.
#pragma once

#include "generator/startup/program_context.h"
#include "generator/traffic/install.h"

namespace generator {

class Startseite;

// Returns with the window shown again, or with the program ended at once (the window then
// reports ended_at_once). An empty `run` takes run_and_wait with the context's seams.
void refresh_lists(Startseite& window, ProgramContext& context, const ProgramRunner& run = {});

}  // namespace generator
