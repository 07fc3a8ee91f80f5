// The program runner: starts another program from one command-line text and waits for it,
// running the caller's event dispatch between 10 ms wait steps so the windows stay responsive.
// On Linux a Windows program (told by its file header at each start) runs through Wine; on
// Windows every program starts directly.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "generator/startup/program_context.h"
#include "generator/traffic/command_lines.h"
#include "platform/interaction.h"

namespace generator {

inline constexpr int kWaitStepMs = 10;

// Where a Windows program's start finds what Wine needs: the compiler folder, which holds the
// line-delivery helpers and gets Wine's messages in wine.log, and the simulator folder, whose
// prefix Wine uses unless WINEPREFIX names one.
struct WinePlace {
    std::string compiler_folder;   // ends in a separator
    std::string simulator_folder;  // ends in a separator
};

// Started and ended (with the status when it ended normally), or not started (after the
// warning box, titled with `app_title`). Never returns before the program has ended. Without
// `wine` a Windows program is started as any other, which fails.
RunResult run_and_wait(std::string_view command_line, platform::UserInteraction& ui,
                       std::string_view app_title, const std::function<void()>& dispatch_events,
                       const WinePlace* wine = nullptr);

// run_and_wait bound to the context: the warning through its user seam, titled with the
// edition's application title, its window events dispatched between the wait steps, Windows
// programs run through Wine with the context's folders.
ProgramRunner program_runner(ProgramContext& context);

}  // namespace generator
