// The automatic mode of Quarnel: one collection right after start-up, then the program ends
// with the run's result.
#pragma once

#include "builder/command_line.h"
#include "builder/result_code.h"
#include "platform/interaction.h"

namespace quarnel {

class QuarnelWindow;

// Runs the collection that `options` ask for (FS2004 when both are given) and returns the exit
// code. Without a folder for the version nothing runs. After a success the program waits one
// second, or with full prompts says so in a message box; a failure is shown in a message box
// with the error or the full prompts. Settings are not saved on this path.
ResultCode RunAutomaticMode(QuarnelWindow& window, const CommandLineOptions& options,
                            platform::UserInteraction& interaction);

}  // namespace quarnel
