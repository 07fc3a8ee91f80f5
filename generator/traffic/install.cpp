#include "generator/traffic/install.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "generator/traffic/clock_text.h"
#include "generator/traffic/command_lines.h"
#include "generator/traffic/compiler_log.h"
#include "generator/traffic/compiler_settings.h"
#include "generator/traffic/generation.h"
#include "generator/traffic/input_files.h"
#include "generator/traffic/windows_programs.h"
#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace generator {

namespace {

constexpr size_t kNamedInMessage = 10;

// The traffic file the first compile run writes beside its inputs, named after the part the
// input files' names share: "Temp" in the FSX edition, the main airport in the FS2004 edition.
// The installed file changes only once, to the re-timed traffic.
std::string first_run_traffic(const Edition& edition, const CompilerFiles& files,
                              std::string_view main_airport) {
    return platform::join_path(
        files.compiler_folder,
        "Traffic_" + std::string(edition.is_fsx() ? "Temp" : main_airport) + ".bgl");
}

// The files the last step deletes, in its order.
std::vector<std::string> intermediate_files(const Edition& edition, const CompilerFiles& files,
                                            std::string_view main_airport) {
    if (edition.is_fsx()) {
        return {files.schedules,        files.airports,
                files.airport_database, files.aircraft,
                files.aircraft_types,   first_run_traffic(edition, files, main_airport)};
    }
    return {files.flight_plans, files.airports, files.aircraft,
            first_run_traffic(edition, files, main_airport)};
}

// Every file of this generation that may lie about when it stops early.
void remove_generation_files(const Edition& edition, const CompilerFiles& files,
                             std::string_view main_airport) {
    std::vector<std::string> paths = intermediate_files(edition, files, main_airport);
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

// The program a run names: the file found, else the path its command line gives.
std::string program_path(const OutsideProgram& program, std::string_view command_line) {
    if (!program.path.empty()) return program.path;
    const size_t close = command_line.find('"', 1);
    return platform::program_as_named_here(command_line.substr(1, close - 1));
}

// A run installed the traffic file when afterwards a regular file lies there that is not the
// one noted before the run: another file, or the same file written again. This holds for every
// program that installs, whatever it reports.
bool newly_installed(const std::optional<platform::FileStamp>& before,
                     const std::optional<platform::FileStamp>& after) {
    return after && after->regular && after != before;
}

// The log of the compiler's runs in the compiler folder, and of the FSX edition's builder in
// the program folder.
std::string compiler_log(const CompilerFiles& files) {
    return platform::join_path(files.compiler_folder, "zandor.log");
}

// The installed traffic as the re-timing handed it over, less the plans the installing run's
// log says it skipped. `skipped` numbers the lines of the installing run's input, `entry_lines`
// lines per plan there. The installed plans go to `installed`.
void count_installed(GenerationSummary& summary, const std::vector<RetimedPlan>& kept,
                     const std::map<size_t, std::string>& skipped, size_t entry_lines,
                     std::vector<DayPlan>& installed) {
    std::set<size_t> dropped;
    for (const auto& [line, why] : skipped) {
        const size_t index = (line - 1) / entry_lines;
        if (index >= kept.size() || !dropped.insert(index).second) continue;
        summary.left_out.push_back(
            left_out_plan(kept[index].line, kept[index].text, LeftOutReason::CompilerLog, why));
    }
    std::set<std::string> aircraft;
    std::set<std::string> partners;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (dropped.count(i) != 0) continue;
        ++summary.flight_plans;
        installed.push_back(kept[i].plan);
        aircraft.insert(platform::ascii_upper(kept[i].aircraft));
        partners.insert(platform::ascii_upper(kept[i].plan.partner));
    }
    summary.aircraft = static_cast<int>(aircraft.size());
    summary.partner_airports = static_cast<int>(partners.size());
    std::stable_sort(summary.left_out.begin(), summary.left_out.end(),
                     [](const LeftOutPlan& a, const LeftOutPlan& b) { return a.line < b.line; });
}

// Why a run was ended, for the user; the installed traffic file is as it was.
std::string stopped_message(const RunStop& stop, const std::string& program,
                            const std::string& installed_file) {
    const std::string unchanged =
        "\nNo traffic file was installed; " + installed_file + " is as it was.";
    if (stop.why == RunStop::Why::Cancelled) return "The generation was cancelled." + unchanged;
    return program + "\ndid not end within the time limit of " + std::to_string(stop.seconds) +
           (stop.seconds == 1 ? " second" : " seconds") + " and was ended." + unchanged;
}

InstallStatus stopped_status(const RunStop& stop) {
    return stop.why == RunStop::Why::Cancelled ? InstallStatus::Cancelled : InstallStatus::TimedOut;
}

// The installed traffic file as it was before the installing run, to put back when that run is
// ended part way: the program may have begun writing it in place.
struct InstalledBefore {
    std::optional<platform::FileStamp> stamp;
    std::optional<std::string> bytes;  // when it was a regular file that could be read
};

InstalledBefore note_installed(const std::string& path) {
    InstalledBefore before;
    before.stamp = platform::file_stamp(path);
    if (before.stamp && before.stamp->regular)
        before.bytes = platform::read_file(path, platform::kNoSizeLimit);
    return before;
}

void put_back(const std::string& path, const InstalledBefore& before) {
    if (platform::file_stamp(path) == before.stamp) return;
    if (!before.stamp) {
        platform::remove_file(path);
    } else if (before.bytes) {
        platform::write_file(path, *before.bytes);
    }
}

// The first compile run failed rather than the plans: it timed none of them, its log names
// none, and some of them have nothing against them that would keep a compiler from timing them.
bool first_run_failed(const GenerationSummary& summary) {
    const auto& plans = summary.left_out;
    return std::all_of(plans.begin(), plans.end(),
                       [](const LeftOutPlan& p) {
                           return p.reason == LeftOutReason::Untimed && p.why.empty();
                       }) &&
           std::any_of(plans.begin(), plans.end(),
                       [](const LeftOutPlan& p) { return p.cause == LeftOutCause::NotTimed; });
}

// How a run that left no result ended, for the message: through Wine with Wine's log, else the
// status of our own program.
std::string run_status(const OutsideProgram& program, const RunResult& result,
                       std::string_view compiler_folder) {
    if (program.windows()) return wine_cause(program, result, compiler_folder);
    if (!result.status) return "\nIt did not end normally.";
    return "\nIt ended with status " + std::to_string(*result.status) + ".";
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
    InstallOutcome outcome;
    outcome.installed_file = installed_traffic_file(request.simulator_folder, main);
    outcome.summary.traffic_file = outcome.installed_file;
    const auto stop_early = [&](InstallStatus status, std::string message) -> InstallOutcome& {
        remove_generation_files(edition, files, main);
        return stop(outcome, status, std::move(message));
    };

    // Every check of the programs comes before the first change. A check that runs a program
    // and is ended by the runner ends the generation as that run does.
    std::optional<RunStop> check_stopped;
    const ProgramRunner checking = [&](std::string_view line) {
        RunResult result = run(line);
        if (result.stopped) check_stopped = result.stopped;
        return result;
    };
    const auto prepared =
        prepare_programs(edition, request.program_folder, request.simulator_folder,
                         outcome.installed_file, checking);
    if (check_stopped) {
        // The only check that runs a program asks the 32-bit start helper whether Wine runs it.
        const std::string helper =
            wine_start_helper(files.compiler_folder, platform::WindowsMachine::I386);
        return stop_early(stopped_status(*check_stopped),
                          stopped_message(*check_stopped, helper, outcome.installed_file));
    }
    if (!prepared) return stop_early(InstallStatus::ProgramsUnusable, prepared.message());
    const GenerationPrograms& programs = *prepared;

    switch (
        update_compiler_settings(edition, request.program_folder, main, programs.compiler_form)) {
        case SettingsUpdateStatus::Updated:
            break;
        case SettingsUpdateStatus::CannotRead:
            return stop_early(InstallStatus::SettingsFailed, "Cannot read " + files.settings);
        case SettingsUpdateStatus::CannotWrite:
            return stop_early(InstallStatus::SettingsFailed, "Cannot write " + files.settings);
    }

    // Both editions compile the first time beside the inputs, so that the installed file is
    // touched only by the run that installs the re-timed traffic.
    const std::optional<platform::FileStamp> log_before = platform::file_stamp(compiler_log(files));
    const RunResult first = run(programs.first_run);
    if (first.stopped) {
        return stop_early(
            stopped_status(*first.stopped),
            stopped_message(*first.stopped, program_path(programs.compiler, programs.first_run),
                            outcome.installed_file));
    }
    if (!first) {
        return stop_early(InstallStatus::CompilerNotStarted,
                          "The traffic compiler could not be started:\n" +
                              program_path(programs.compiler, programs.first_run) +
                              "\nNo traffic file was installed.");
    }

    if (!platform::path_exists(files.flight_plans)) {
        return stop_early(InstallStatus::FlightPlansMissing,
                          "The traffic compiler left no flight plans:\n" + files.flight_plans +
                              "\nThe generation has stopped." +
                              wine_cause(programs.compiler, first, files.compiler_folder));
    }
    // The first run's reasons, before the second run of the FS2004 edition replaces its log;
    // only a log this run wrote tells of this run.
    const bool log_written = platform::file_stamp(compiler_log(files)) != log_before;
    const std::map<size_t, std::string> first_run_skips =
        log_written
            ? skipped_lines_in_log(compiler_log(files), platform::file_name_of(files.flight_plans))
            : std::map<size_t, std::string>{};
    // A scratch file left by an interrupted generation is replaced.
    if (!platform::replace_file(files.flight_plans, files.scratch)) {
        return stop_early(InstallStatus::RetimingFailed,
                          "Cannot write " + files.scratch + "\nThe generation has stopped.");
    }
    const std::string& retimed = edition.is_fsx() ? files.schedules : files.flight_plans;
    RetimingFileResult retiming =
        retime_flight_plan_file(edition.kind, files.scratch, retimed, main,
                                time_on_ground_minutes(request.time_on_ground), random);
    if (retiming.status != RetimingFileStatus::Written) {
        const bool cannot_write = retiming.status == RetimingFileStatus::CannotWrite;
        return stop_early(
            InstallStatus::RetimingFailed,
            (cannot_write ? "Cannot write " + retimed : "Cannot read " + files.scratch) +
                "\nThe generation has stopped.");
    }
    platform::remove_file(files.scratch);
    GenerationSummary& summary = outcome.summary;
    summary.plans_written = static_cast<int>(retiming.lines_read);
    summary.left_out = std::move(retiming.left_out);
    for (LeftOutPlan& plan : summary.left_out) {
        const auto why = first_run_skips.find(plan.line);
        if (why != first_run_skips.end()) plan.why = why->second;
    }
    PlanFacts facts = request.facts;
    facts.time_on_ground = time_on_ground_minutes(request.time_on_ground);
    facts.database_builder_installs = edition.is_fsx();
    explain_left_out(summary.left_out, facts);
    if (retiming.kept.empty()) {
        if (first_run_failed(summary)) {
            return stop_early(InstallStatus::CompilerFailed,
                              "The traffic compiler run failed: it gave none of the flight "
                              "plans a flight time.\n" +
                                  program_path(programs.compiler, programs.first_run) +
                                  run_status(programs.compiler, first, files.compiler_folder) +
                                  (log_written ? "\nIts log: " + compiler_log(files) : "") +
                                  "\nThe traffic file was not changed.");
        }
        std::string why = "The traffic compiler gave back no flight plan.";
        if (!summary.left_out.empty()) {
            why = left_out_text(summary) + ":";
            // A message box names a few partners per reason; the batch report names them all.
            for (const std::string& line : left_out_lines(summary, kNamedInMessage))
                why += "\n" + line;
        }
        return stop_early(
            InstallStatus::NothingToInstall,
            "No flight plan can be installed. " + why + "\nThe traffic file was not changed.");
    }

    const std::string installing_log =
        edition.is_fsx() ? platform::join_path(request.program_folder, "logfile.txt")
                         : compiler_log(files);
    const InstalledBefore installed_before = note_installed(outcome.installed_file);
    const std::optional<platform::FileStamp>& before = installed_before.stamp;
    const std::optional<platform::FileStamp> log_before_install =
        platform::file_stamp(installing_log);
    const RunResult second = run(programs.second_run);
    if (second.stopped) {
        put_back(outcome.installed_file, installed_before);
        return stop_early(
            stopped_status(*second.stopped),
            stopped_message(*second.stopped, program_path(programs.installer, programs.second_run),
                            outcome.installed_file));
    }
    const std::optional<platform::FileStamp> after = platform::file_stamp(outcome.installed_file);
    // Only a log the installing run wrote names lines of its input; the FS2004 edition's first
    // run left one of the same name.
    const bool install_log_written = platform::file_stamp(installing_log) != log_before_install;

    for (const std::string& path : intermediate_files(edition, files, main)) {
        if (!platform::remove_file(path) && !platform::path_exists(path))
            outcome.missing_intermediates.push_back(path);
    }

    if (!second) {
        return stop(outcome, InstallStatus::InstallNotStarted,
                    "The re-timed traffic was not installed; this program could not be started:\n" +
                        program_path(programs.installer, programs.second_run));
    }
    if (!newly_installed(before, after)) {
        std::string message = "The traffic file was not installed:\n" + outcome.installed_file;
        if (after && !after->regular) {
            message += "\nSomething other than a file has that name.";
        } else if (after) {
            message += "\nThe file there is the earlier one; it was not written again.";
        }
        message += "\nSee " + installing_log;
        message += wine_cause(programs.installer, second, files.compiler_folder);
        return stop(outcome, InstallStatus::NotInstalled, std::move(message));
    }

    // The switched-off form goes only now that the new traffic file is there.
    const std::string inactive = outcome.installed_file + ".bak";
    if (platform::path_exists(inactive)) platform::remove_file(inactive);

    summary.compiler_log = installing_log;
    // The builder's schedules file holds six lines per plan; the flight-plan file one.
    count_installed(summary, retiming.kept,
                    install_log_written
                        ? skipped_lines_in_log(installing_log, platform::file_name_of(retimed))
                        : std::map<size_t, std::string>{},
                    edition.is_fsx() ? 6 : 1, outcome.installed_plans);
    explain_left_out(summary.left_out, facts);
    summary.partners_without_flight =
        partners_without_flight(request.facts.partners, outcome.installed_plans);
    if (!outcome.missing_intermediates.empty()) {
        std::string message = "These files of the generation were missing at its end:";
        for (const std::string& path : outcome.missing_intermediates) message += "\n" + path;
        outcome.title = std::string(kBreakTitle);
        outcome.message = std::move(message);
    }
    return outcome;
}

}  // namespace generator
