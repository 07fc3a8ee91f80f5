#include "generator/startup/shellw.h"

#include "platform/process.h"

namespace generator {

bool run_and_wait(std::string_view command_line, platform::UserInteraction& ui,
                  std::string_view app_title, const std::function<void()>& dispatch_events) {
    const auto command = platform::parse_command_line(command_line);
    auto process = command ? platform::Process::start(*command) : std::nullopt;
    if (!process) {
        ui.message(app_title, "Starten der Anwendung ist fehlgeschlagen!",
                   platform::MessageIcon::Warning);
        return false;
    }
    while (process->wait_for(kWaitStepMs) == platform::Process::Wait::TimedOut) {
        if (dispatch_events) dispatch_events();
    }
    return process->close();
}

std::function<bool(std::string_view command_line)> program_runner(ProgramContext& context) {
    return [&context](std::string_view command_line) {
        return run_and_wait(command_line, context.ui, context.edition.app_title,
                            context.dispatch_events);
    };
}

}  // namespace generator
