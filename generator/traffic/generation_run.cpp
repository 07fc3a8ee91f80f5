#include "generator/traffic/generation_run.h"

#include "generator/traffic/clock_text.h"
#include "generator/traffic/day_file.h"
#include "generator/traffic/input_files.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace generator {

namespace {

// The day the installed traffic is made of: the plans as the re-timing kept them.
TrafficDay installed_day(const GenerationRequest& request, const GenerationRun& run,
                         std::string made) {
    TrafficDay day;
    day.main_airport = std::string(platform::trim_blanks(request.main_airport));
    day.traffic_file = platform::file_name_of(run.install.installed_file);
    day.made = std::move(made);
    day.time_between = static_cast<int>(platform::leading_number(request.time_between_actions));
    day.time_on_ground = time_on_ground_minutes(request.time_on_ground);
    day.aircraft = run.input.aircraft_titles;
    day.plans = run.install.installed_plans;
    day.left_out = left_out_rows(run.install.summary);
    return day;
}

// A message's lines as one line.
std::string one_line(std::string_view text) {
    std::string out;
    for (const std::string& line : platform::split_lines(text, platform::LineBreaks::CrOrLf)) {
        const std::string_view part = platform::trim_blanks(line);
        if (part.empty()) continue;
        if (!out.empty()) out += ' ';
        out += part;
    }
    return out;
}

}  // namespace

GenerationRun run_generation(GenerationRequest request, const std::string& simulator_folder,
                             const GenerationServices& services) {
    request.seconds_since_midnight =
        services.time_of_day ? services.time_of_day() : seconds_since_midnight();

    // Scratch files of writers a crash or a kill ended (this program's and the compilers') go
    // first: hidden in the compiler folder and in the world scenery folder, nothing else would
    // ever remove them. A running writer's stay.
    platform::remove_stale_scratch_files_in(compiler_folder(request.program_folder));
    platform::remove_stale_scratch_files_in(world_scenery_folder(simulator_folder));

    SeededRandom own_random;
    RandomSource& random = services.random != nullptr ? *services.random : own_random;
    GenerationRun run;
    run.input = generate_input_files(request, random);
    if (!run.input.written()) return run;

    InstallRequest install;
    install.edition = request.edition;
    install.program_folder = request.program_folder;
    install.simulator_folder = simulator_folder;
    install.main_airport = request.main_airport;
    install.time_on_ground = request.time_on_ground;
    install.facts = run.input.facts;
    run.install = compile_and_install(install, random, services.run);
    run.install.summary.plans_written = run.input.flight_plans;
    if (!run.installed()) return run;

    run.day = installed_day(request, run,
                            services.local_time ? services.local_time() : local_date_time());
    // The day file names the traffic file it belongs to, so that a day left from an earlier
    // generation is never shown for this one.
    run.day->traffic_stamp = traffic_file_stamp(run.install.installed_file).value_or("");
    run.day_file = day_file_path(request.program_folder, run.day->traffic_file);
    run.day_file_written = write_day_file(run.day_file, *run.day);
    return run;
}

std::string status_line(const GenerationRun& run) {
    if (!run.input.written()) return "Nothing generated: " + one_line(run.input.message);
    const std::string file = platform::file_name_of(run.install.installed_file);
    // Every plan's reason would not fit a status line; the message lists them.
    if (run.install.status == InstallStatus::NothingToInstall && !run.summary().left_out.empty())
        return file + " not installed: no flight plan can be installed, " +
               left_out_text(run.summary());
    if (!run.installed()) return file + " not installed: " + one_line(run.install.message);

    std::string line = file + " installed";
    if (run.day && run.day->made.size() >= 5)
        line += " " + run.day->made.substr(run.day->made.size() - 5);
    line += ": " + installed_counts_text(run.install.summary);
    if (run.day && !run.day->plans.empty()) {
        const DayFigures figures = day_figures(*run.day);
        line += ", arrivals " + minutes_to_clock(figures.arrivals.front()) + "-" +
                minutes_to_clock(figures.arrivals.back());
    }
    const std::string left_out = left_out_text(run.install.summary);
    if (!left_out.empty()) line += "; " + left_out;
    if (!run.install.message.empty()) line += "; " + one_line(run.install.message);
    if (const size_t missing = run.input.missing_aircraft.size(); missing > 0) {
        line += "; " + std::to_string(missing) +
                (missing == 1 ? " checked aircraft is" : " checked aircraft are") +
                " no longer in the aircraft catalogue";
    }
    if (run.day && !run.day_file_written)
        line += "; the day file could not be written: " + run.day_file;
    return line;
}

}  // namespace generator
