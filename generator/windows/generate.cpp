#include "generator/windows/generate.h"

#include "generator/startup/choices.h"
#include "generator/windows/busy_state.h"
#include "generator/windows/startseite.h"

namespace generator {

void generate_traffic(Startseite& window, ProgramContext& context,
                      const GenerationServices& services) {
    GenerationRun run;
    {
        const BusyScope busy([&] { window.set_busy(); }, [&] { window.set_idle(); });
        window.set_status("Generating the traffic for " + window.main_airport() + " ...");
        run = run_generation(window.choices(), context, services);
    }
    // The status line tells first, so that a message box that follows has its line beside it.
    window.set_status(status_line(run));
    if (run.day) window.show_day(std::move(*run.day));
    if (!run.message().empty()) context.ui.message(run.title(), run.message());
}

}  // namespace generator
