// The program runner: starts another program from one command-line text and waits for it,
// running the caller's event dispatch between 10 ms wait steps so the windows stay responsive.
#pragma once

#include <functional>
#include <string_view>

#include "generator/startup/program_context.h"
#include "platform/interaction.h"

namespace generator {

inline constexpr int kWaitStepMs = 10;

// True when the program was started and has ended; false (after the warning box, titled with
// `app_title`) when it could not be started. Never returns before the program has ended.
bool run_and_wait(std::string_view command_line, platform::UserInteraction& ui,
                  std::string_view app_title, const std::function<void()>& dispatch_events);

// run_and_wait bound to the context: the warning through its user seam, titled with the
// edition's application title, its window events dispatched between the wait steps.
std::function<bool(std::string_view command_line)> program_runner(ProgramContext& context);

}  // namespace generator
