#include "generator/windows/generate.h"

#include "generator/startup/shellw.h"
#include "generator/traffic/busy_state.h"
#include "generator/windows/startseite.h"

namespace generator {

namespace {

std::vector<ListEntry> entries(const TextList& texts, const std::vector<char>& checked) {
    std::vector<ListEntry> out;
    out.reserve(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        out.push_back({std::string(texts[i]), i < checked.size() && checked[i] != 0});
    return out;
}

}  // namespace

GenerationRun run_generation(const MainWindowChoices& choices, ProgramContext& context,
                             const GenerateTools& tools) {
    GenerationRequest request;
    request.edition = &context.edition;
    request.program_folder = context.program_folder;
    request.main_airport = choices.main_airport;
    request.airports = entries(choices.airports, choices.airport_checked);
    request.aircraft = entries(choices.aircraft, choices.aircraft_checked);
    request.time_between_actions = choices.time_between;
    request.time_on_ground = choices.time_on_ground;
    request.seconds_since_midnight =
        tools.time_of_day ? tools.time_of_day() : seconds_since_midnight();

    SeededRandom own_random;
    RandomSource& random = tools.random != nullptr ? *tools.random : own_random;
    GenerationRun run;
    run.input = generate_input_files(request, random);
    if (!run.input.written()) return run;

    InstallRequest install;
    install.edition = &context.edition;
    install.program_folder = context.program_folder;
    install.simulator_folder = context.simulator_folder;
    install.main_airport = choices.main_airport;
    install.time_on_ground = choices.time_on_ground;
    const ProgramRunner runner = tools.run ? tools.run : program_runner(context);
    run.install = compile_and_install(install, random, runner);
    return run;
}

void generate_traffic(Startseite& window, ProgramContext& context, const GenerateTools& tools) {
    const BusyScope busy([&] { window.set_busy(); }, [&] { window.set_idle(); });
    const GenerationRun run = run_generation(window.choices(), context, tools);
    if (!run.message().empty()) context.ui.message(run.title(), run.message());
}

}  // namespace generator
