#include "generator/windows/generate.h"

#include "generator/startup/choices.h"
#include "generator/windows/busy_state.h"
#include "generator/windows/startseite.h"

namespace generator {

void generate_traffic(Startseite& window, ProgramContext& context,
                      const GenerationServices& services) {
    GenerationRun run;
    {
        // Cancel asks the runner to end the running program; only during this generation.
        const BusyScope busy(
            [&] {
                window.set_busy();
                context.run_control.cancel_requested = [&window] {
                    return window.cancel_requested();
                };
            },
            [&] {
                context.run_control.cancel_requested = {};
                window.set_idle();
            });
        window.set_status("Generating the traffic for " + window.main_airport() + " ...");
        run = run_generation(window.choices(), context, services);
    }
    // The status line tells first, so that a message box that follows has its line beside it.
    // Its details: the day's "Left out" table, or the message of a generation that installed
    // nothing.
    std::function<void()> details;
    if (run.day && !run.day->left_out.empty()) {
        details = [&window] { window.show_left_out(); };
    } else if (run.input.written() && !run.installed() && !run.message().empty()) {
        details = [&ui = context.ui, title = run.title(), message = run.message()] {
            ui.message(title, message);
        };
    }
    window.set_status(status_line(run), std::move(details));
    if (run.day) window.show_day(std::move(*run.day));
    // A cancel was the user's own doing: the status line says it, without a box.
    const bool cancelled = run.input.written() && run.install.cancelled();
    if (!run.message().empty() && !cancelled) context.ui.message(run.title(), run.message());
}

}  // namespace generator
