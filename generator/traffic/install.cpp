#include "generator/traffic/install.h"

#include "generator/traffic/clock_text.h"
#include "generator/traffic/command_lines.h"
#include "generator/traffic/compiler_settings.h"
#include "generator/traffic/generation.h"
#include "generator/traffic/input_files.h"
#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/process.h"

namespace generator {

namespace {

// The traffic file the first compile run of the FSX edition writes beside its inputs.
std::string compiled_temp_traffic(const CompilerFiles& files) {
    return platform::join_path(files.compiler_folder, "Traffic_Temp.bgl");
}

// The files the last step deletes, in its order.
std::vector<std::string> intermediate_files(const Edition& edition, const CompilerFiles& files) {
    if (edition.is_fsx()) {
        return {files.schedules, files.airports,       files.airport_database,
                files.aircraft,  files.aircraft_types, compiled_temp_traffic(files)};
    }
    return {files.flight_plans, files.airports, files.aircraft};
}

// Every file of this generation that may lie about when it stops early.
void remove_generation_files(const Edition& edition, const CompilerFiles& files) {
    std::vector<std::string> paths = intermediate_files(edition, files);
    paths.push_back(files.flight_plans);
    paths.push_back(files.scratch);
    for (const std::string& path : paths) {
        if (!path.empty()) platform::remove_file(path);
    }
}

InstallOutcome& stop(InstallOutcome& outcome, InstallStatus status, std::string message) {
    outcome.status = status;
    outcome.title = std::string(kBreakTitle);
    outcome.message = std::move(message);
    return outcome;
}

std::string program_path(std::string_view command_line) {
    const size_t close = command_line.find('"', 1);
    return platform::program_as_named_here(command_line.substr(1, close - 1));
}

}  // namespace

std::string world_scenery_folder(std::string_view simulator_folder) {
    return platform::with_trailing_separator(std::string(simulator_folder)) +
           platform::native_separators("Scenery\\World\\Scenery\\");
}

std::string installed_traffic_file(std::string_view simulator_folder,
                                   std::string_view main_airport) {
    return world_scenery_folder(simulator_folder) + "Traffic_" + std::string(main_airport) + ".bgl";
}

InstallOutcome compile_and_install(const InstallRequest& request, RandomSource& random,
                                   const ProgramRunner& run) {
    const Edition& edition = *request.edition;
    const std::string_view main = request.main_airport;
    const CompilerFiles files = compiler_files(edition, request.program_folder, main);
    const std::string world = world_scenery_folder(request.simulator_folder);
    InstallOutcome outcome;
    outcome.installed_file = installed_traffic_file(request.simulator_folder, main);
    const auto stop_early = [&](InstallStatus status, std::string message) -> InstallOutcome& {
        remove_generation_files(edition, files);
        return stop(outcome, status, std::move(message));
    };

    switch (update_compiler_settings(edition, request.program_folder, main)) {
        case SettingsUpdateStatus::Updated:
            break;
        case SettingsUpdateStatus::CannotRead:
            return stop_early(InstallStatus::SettingsFailed, "Cannot read " + files.settings);
        case SettingsUpdateStatus::CannotWrite:
            return stop_early(InstallStatus::SettingsFailed, "Cannot write " + files.settings);
    }

    const std::string inactive = outcome.installed_file + ".bak";
    if (platform::path_exists(inactive)) platform::remove_file(inactive);

    // Going on without the first run would re-time plans that hold no flight times and, in the
    // FSX edition, install them over the traffic of an earlier generation.
    const std::string first_run = compiler_command_line(
        request.program_folder, edition.is_fsx() ? files.compiler_folder : world, false);
    if (!run(first_run)) {
        return stop_early(InstallStatus::CompilerNotStarted,
                          "The traffic compiler could not be started:\n" + program_path(first_run) +
                              "\nNo traffic file was installed.");
    }

    if (!platform::path_exists(files.flight_plans)) {
        return stop_early(InstallStatus::FlightPlansMissing,
                          "The traffic compiler left no flight plans:\n" + files.flight_plans +
                              "\nThe generation has stopped.");
    }
    // A scratch file left by an interrupted generation is replaced.
    if (!platform::replace_file(files.flight_plans, files.scratch)) {
        return stop_early(InstallStatus::RetimingFailed,
                          "Cannot write " + files.scratch + "\nThe generation has stopped.");
    }
    const std::string& retimed = edition.is_fsx() ? files.schedules : files.flight_plans;
    const RetimingFileResult retiming =
        retime_flight_plan_file(edition.kind, files.scratch, retimed, main,
                                time_on_ground_minutes(request.time_on_ground), random);
    outcome.skipped = retiming.skipped;
    if (retiming.status != RetimingFileStatus::Written) {
        const bool cannot_write = retiming.status == RetimingFileStatus::CannotWrite;
        return stop_early(
            InstallStatus::RetimingFailed,
            (cannot_write ? "Cannot write " + retimed : "Cannot read " + files.scratch) +
                "\nThe generation has stopped.");
    }
    platform::remove_file(files.scratch);

    const std::string second_run =
        edition.is_fsx()
            ? database_builder_command_line(request.program_folder, outcome.installed_file)
            : compiler_command_line(request.program_folder, world, true);
    const bool second_started = run(second_run);

    for (const std::string& path : intermediate_files(edition, files)) {
        if (!platform::remove_file(path) && !platform::path_exists(path))
            outcome.missing_intermediates.push_back(path);
    }

    if (!second_started) {
        return stop(outcome, InstallStatus::InstallNotStarted,
                    "The re-timed traffic was not installed; this program could not be started:\n" +
                        program_path(second_run));
    }
    if (!platform::path_exists(outcome.installed_file)) {
        std::string message = "The traffic file was not installed:\n" + outcome.installed_file;
        if (edition.is_fsx())
            message += "\nSee " + in_program_folder(request.program_folder, "logfile.txt");
        return stop(outcome, InstallStatus::NotInstalled, std::move(message));
    }
    if (!outcome.missing_intermediates.empty()) {
        std::string message = "These files of the generation were missing at its end:";
        for (const std::string& path : outcome.missing_intermediates) message += "\n" + path;
        outcome.title = std::string(kBreakTitle);
        outcome.message = std::move(message);
    }
    return outcome;
}

}  // namespace generator
