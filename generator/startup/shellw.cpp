#include "generator/startup/shellw.h"

#include "generator/traffic/input_files.h"
#include "generator/traffic/windows_programs.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/program_kind.h"
#include "platform/wine.h"

namespace generator {

namespace {

// Starts the command: where Windows programs run through Wine, a Windows program through Wine's
// loader and the helper of its machine kind, which hands the Windows program the line byte for
// byte; anything else (and on Windows every program) as it is, its standard output dropped (a
// started program's window is hidden: what it says is for its log, and only its errors reach
// ours).
std::optional<platform::Process> start(std::string_view command_line, const WinePlace* place) {
    auto command = platform::parse_command_line(command_line);
    const bool through_wine = place != nullptr && !platform::windows_programs_run_natively();
    std::optional<platform::WineSetup> wine;
    if (!command && through_wine) {
        // A line written for a Windows program names it by its Windows path.
        wine = platform::find_wine(place->simulator_folder);
        command = platform::parse_command_line(command_line, [&](std::string_view written) {
            return platform::to_native_path(wine->drives, written);
        });
    }
    if (!command) return std::nullopt;
    const platform::ProgramHeader header = platform::read_program_header(command->program);
    if (header.kind != platform::ProgramKind::Windows || !through_wine) {
        platform::StartOptions options;
        options.quiet = true;
        return platform::Process::start(*command, options);
    }
    if (!wine) wine = platform::find_wine(place->simulator_folder);
    return platform::start_through_wine(*wine,
                                        wine_start_helper(place->compiler_folder, header.machine),
                                        command_line, wine_log(place->compiler_folder));
}

}  // namespace

RunResult run_and_wait(std::string_view command_line, platform::UserInteraction& ui,
                       std::string_view app_title, const std::function<void()>& dispatch_events,
                       const WinePlace* wine) {
    auto process = start(command_line, wine);
    if (!process) {
        ui.message(app_title, "Starten der Anwendung ist fehlgeschlagen!",
                   platform::MessageIcon::Warning);
        return false;
    }
    while (process->wait_for(kWaitStepMs) == platform::Process::Wait::TimedOut) {
        if (dispatch_events) dispatch_events();
    }
    const bool closed = process->close();
    return {closed, process->exit_code()};
}

ProgramRunner program_runner(ProgramContext& context) {
    return [&context](std::string_view command_line) {
        const WinePlace wine{compiler_folder(context.program_folder), context.simulator_folder};
        return run_and_wait(command_line, context.ui, context.edition.app_title,
                            context.dispatch_events, &wine);
    };
}

}  // namespace generator
