#include "generator/windows/generate.h"

#include "generator/startup/shellw.h"
#include "generator/traffic/busy_state.h"
#include "generator/traffic/generation.h"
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

void generate_traffic(Startseite& window, ProgramContext& context, const GenerateTools& tools) {
    const BusyScope busy([&] { window.set_busy(); }, [&] { window.set_idle(); });
    const MainWindowChoices choices = window.choices();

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
    const GenerationResult written = generate_input_files(request, random);
    if (!written.written()) {
        context.ui.message(written.title, written.message);
        return;
    }

    InstallRequest install;
    install.edition = &context.edition;
    install.program_folder = context.program_folder;
    install.simulator_folder = context.simulator_folder;
    install.main_airport = choices.main_airport;
    install.time_on_ground = choices.time_on_ground;
    const ProgramRunner run = tools.run ? tools.run : program_runner(context);
    const InstallOutcome outcome = compile_and_install(install, random, run);
    if (!outcome.message.empty()) context.ui.message(outcome.title, outcome.message);
}

}  // namespace generator
