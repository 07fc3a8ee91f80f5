#include "generator/windows/generate.h"

#include "generator/startup/choices.h"
#include "generator/windows/busy_state.h"
#include "generator/windows/startseite.h"

namespace generator {

void generate_traffic(Startseite& window, ProgramContext& context,
                      const GenerationServices& services) {
    const BusyScope busy([&] { window.set_busy(); }, [&] { window.set_idle(); });
    const GenerationRun run = run_generation(window.choices(), context, services);
    if (!run.message().empty()) context.ui.message(run.title(), run.message());
}

}  // namespace generator
