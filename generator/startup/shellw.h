// The program runner: starts another program from one command-line text and waits for it,
// running the caller's event dispatch between 10 ms wait steps so the windows stay responsive.
#pragma once

#include <functional>
#include <string_view>

#include "platform/interaction.h"

namespace generator {

inline constexpr int kWaitStepMs = 10;

// True when the program was started and has ended; false (after the warning box, titled with
// `app_title`) when it could not be started. Never returns before the program has ended.
bool run_and_wait(std::string_view command_line, platform::UserInteraction& ui,
                  std::string_view app_title, const std::function<void()>& dispatch_events);

}  // namespace generator
