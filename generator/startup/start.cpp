/*
 * Carries out the start-up steps that need no window, and the first-start set-up. start_up checks
 * the program folder's name, refuses to go on beside a running simulator, cleans the program
 * folder, takes the single-instance lock, reads the stored main airport and calls the window
 * loader. It then calls locate_simulator, which reads fspath.ini or runs the injected set-up.
 * first_start_setup asks for the folders, writes Quarnel.ini and the compiler settings, and renews
 * the lists. It writes fspath.ini only when nothing failed, so an unfinished set-up runs again at
 * the next start. load_start_values then reads both lists and their marks for the main window.
 */
#include "generator/startup/start.h"

#include <algorithm>
#include <utility>

#include "generator/editions/texts.h"
#include "generator/startup/choices.h"
#include "generator/startup/list_renewal.h"
#include "generator/traffic/compiler_settings.h"
#include "generator/traffic/input_files.h"
#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace generator {

bool file_exists(std::string_view path) {
    return platform::path_exists(path);
}

std::string choose_folder(platform::UserInteraction& ui, std::string_view prompt,
                          std::string_view start_folder) {
    return ui.choose_folder(prompt, start_folder);
}

namespace {

constexpr std::string_view kAircraftPrompt =
    "Select AI-Aircraft-Path (<FSX>\\Simobjects\\Airplanes)";
constexpr std::string_view kAircraftNotFound = "AI-Aircraft-Folder not found ! ";
constexpr std::string_view kSetupNotFinished =
    "The set-up is not finished; it runs again at the next start ! ";

// The folder checks and locate_simulator refuse through here: one message titled kBreakTitle, then
// EndNow so the caller stops at once.
Flow reject(ProgramContext& context, std::string_view message) {
    context.ui.message(kBreakTitle, message);
    return Flow::EndNow;
}

}  // namespace

Flow refuse_uncarried_folder(ProgramContext& context, std::string_view role,
                             std::string_view folder) {
    const auto what = platform::uncarried_character(folder);
    if (!what) return Flow::Continue;
    // The message names the role and the offending character, then gives the folder on a line of
    // its own.
    return reject(context, "The " + std::string(role) + " holds " + *what +
                               ", which the programs it starts and their settings files cannot "
                               "carry:\n" +
                               std::string(folder) + "\nChoose a folder whose name holds none. ");
}

Flow first_start_setup(ProgramContext& context, const ProgramRunner& run) {
    const Edition& edition = context.edition;
    const std::string simulator =
        choose_folder(context.ui, edition.simulator_prompt, platform::folder_to_start_choosing());
    // A folder or a file named scenery marks a simulator folder.
    if (simulator.empty() || !file_exists(platform::join_path(simulator, "scenery"))) {
        // A cancelled chooser (empty text) and a folder with no scenery entry both end here,
        // before anything is written.
        return reject(context, edition.simulator_not_found);
    }
    std::string aircraft;
    if (edition.is_fsx()) {
        // The simulator's own aircraft folder, where it has one.
        const std::string airplanes =
            platform::join_path(platform::join_path(simulator, "SimObjects"), "Airplanes");
        const std::string start =
            platform::is_directory(airplanes) ? platform::resolve_path(airplanes) : simulator;
        aircraft = choose_folder(context.ui, kAircraftPrompt, start);
        // A text test only: the folder need not exist (the catalogue is then empty).
        if (aircraft.empty() ||
            platform::ascii_upper(aircraft).find("SIMOBJECTS") == std::string::npos) {
            return reject(context, kAircraftNotFound);
        }
    }
    // Both folders go into settings files and the compilers' command lines.
    if (refuse_uncarried_folder(context, "simulator folder", simulator) == Flow::EndNow ||
        refuse_uncarried_folder(context, "aircraft folder", aircraft) == Flow::EndNow) {
        return Flow::EndNow;
    }

    // Both folders get a trailing separator before they are stored, so Quarnel.ini and fspath.ini
    // carry them in that form.
    context.simulator_folder = platform::with_trailing_separator(simulator);
    if (edition.is_fsx()) context.aircraft_folder = platform::with_trailing_separator(aircraft);
    std::vector<std::string> problems;
    // Failures are collected rather than returned, so every file that cannot be written gets its
    // own message later.
    const auto write = [&problems](const std::string& path, const std::vector<std::string>& lines) {
        if (!platform::write_lines(path, lines)) problems.push_back(could_not_be_written(path));
    };

    const CompilerFiles files = compiler_files(edition, context.program_folder, {});
    // The airport list builder finds the simulator by this key (FSX: when its Scenery.cfg is
    // found, the builder renews the shipped airport list).
    write(platform::join_path(files.compiler_folder, "Quarnel.ini"),
          {"[General]", std::string(edition.is_fsx() ? "FSXFolder=" : "FS2004Folder=") +
                            context.simulator_folder});
    switch (
        point_compiler_at_simulator(edition, context.program_folder, context.simulator_folder)) {
        case SettingsUpdateStatus::Updated:
            break;
        case SettingsUpdateStatus::CannotRead:
            problems.push_back(not_found(files.settings));
            break;
        case SettingsUpdateStatus::CannotWrite:
            problems.push_back(could_not_be_written(files.settings));
            break;
    }

    // Called without shown lists, which is the first-start form: nothing is selected, and a
    // missing airport list is reported and written empty.
    RenewedLists lists = renew_lists(context, run);
    problems.insert(problems.end(), lists.problems.begin(), lists.problems.end());
    context.airport_note = lists.airport_note;
    const std::string airport_list = context.file(edition.airport_list);
    // Catches an FS2004 builder run that leaves an existing but empty list: renew_lists then
    // reports nothing, yet no airport could be chosen, so the set-up still fails.
    if (!edition.is_fsx() && lists.airports.size() == 0 && lists.problems.empty()) {
        problems.push_back(missing_airport_list_message(airport_list));
    }

    // fspath.ini marks a finished set-up, so it is written last, once everything else is in
    // place: a set-up cut short or failed runs again at the next start.
    if (problems.empty()) {
        std::vector<std::string> fspath = {context.simulator_folder};
        if (edition.is_fsx()) fspath.push_back(context.aircraft_folder);
        // A failed write of fspath.ini also lands in problems, so the check below still ends the
        // program.
        write(context.file(kFspathIni), fspath);
    }
    context.airport_note = lists.airport_note;
    if (problems.empty()) return Flow::Continue;
    // Each problem is shown in the order it arose, followed by one note that the set-up will run
    // again.
    for (const std::string& problem : problems) context.ui.message(kBreakTitle, problem);
    context.ui.message(kBreakTitle, kSetupNotFinished);
    return Flow::EndNow;
}

Flow refuse_running_simulator(ProgramContext& context, const SimulatorProbe& probe) {
    // An empty probe (no way to look) or an empty window title lets the start go on.
    if (!probe || probe().empty()) return Flow::Continue;
    context.ui.message(kBreakTitle, context.edition.simulator_running);
    return Flow::EndNow;
}

void prepare_program_folder(ProgramContext& context, std::string_view folder) {
    context.switch_open = false;
    context.program_folder = platform::with_trailing_separator(std::string(folder));
    const std::string log = context.file(kErrorLog);
    // Any error.log left from before is removed at each start.
    if (file_exists(log)) platform::remove_file(log);
    // Scratch files of writes a crash cut short, the compiler's input files among them.
    platform::remove_stale_scratch_files_in(context.program_folder);
    // compiler_folder is derived from program_folder, so program_folder must be set above before
    // this call.
    platform::remove_stale_scratch_files_in(compiler_folder(context.program_folder));
}

platform::InstanceClaim claim_single_instance(const Edition& edition) {
    return platform::SingleInstance::acquire(edition.instance_name);
}

Flow locate_simulator(ProgramContext& context, const FirstStartSetup& setup) {
    if (auto location = read_fspath(context.file(kFspathIni))) {
        // A control character (a NUL byte among them) would cut or split the folder in the
        // command lines and settings files that carry it.
        const std::pair<std::string_view, const std::string&> folders[] = {
            {"simulator folder", location->simulator_folder},
            {"aircraft folder", location->aircraft_folder}};
        for (const auto& [role, folder] : folders) {
            // The FS2004 edition never uses the aircraft folder, so it is not checked.
            if (role == "aircraft folder" && !context.edition.is_fsx()) continue;
            if (!platform::has_control_character(folder)) continue;
            std::string shown = folder;
            // Each control character is replaced for display only; for example, a tab inside the
            // folder name shows as "?".
            for (char& c : shown) {
                if (platform::has_control_character(std::string_view(&c, 1))) c = '?';
            }
            return reject(context, context.file(kFspathIni) + " names a " + std::string(role) +
                                       " that holds a control character (shown as ?), which the "
                                       "programs it starts and their settings files cannot "
                                       "carry:\n" +
                                       shown +
                                       "\nDelete the file and start again to choose the "
                                       "folder. ");
        }
        // The context is filled only after both folders have passed the check.
        context.simulator_folder = location->simulator_folder;
        if (context.edition.is_fsx()) context.aircraft_folder = location->aircraft_folder;
        return Flow::Continue;
    }
    if (!context.edition.is_fsx()) {
        const std::string old_list = context.file(context.edition.airport_list);
        // With the old list gone, a builder run that writes nothing leaves no file, which
        // renew_lists reports and replaces with an empty one instead of reading a stale list.
        if (file_exists(old_list)) platform::remove_file(old_list);
    }
    // The set-up is injected by the caller; without one the program ends after naming the missing
    // file.
    if (setup) return setup(context);
    context.ui.message(kBreakTitle, context.file(kFspathIni) + " not found !");
    return Flow::EndNow;
}

StartUp start_up(ProgramContext& context, const StartServices& services,
                 const std::function<void()>& load_main_window) {
    StartUp start;
    // Nothing runs from a folder whose name the builder's and compilers' command lines and
    // the settings files cannot carry.
    if (refuse_uncarried_folder(context, "program folder", services.program_folder) ==
        Flow::EndNow) {
        start.outcome = StartOutcome::CannotRun;
        return start;
    }
    if (refuse_running_simulator(context, services.find_simulator) == Flow::EndNow) {
        start.outcome = StartOutcome::SimulatorRunning;
        return start;
    }
    prepare_program_folder(context, services.program_folder);
    platform::InstanceClaim claim = claim_single_instance(context.edition);
    switch (claim.status) {
        case platform::InstanceClaim::Status::Taken:
            break;
        case platform::InstanceClaim::Status::HeldElsewhere:
            start.outcome = StartOutcome::SecondCopy;
            return start;
        case platform::InstanceClaim::Status::Unavailable:
            context.ui.message("Break", claim.unavailable_message());
            start.outcome = StartOutcome::CannotRun;
            return start;
    }
    // The lock moves to the heap so that it lives as long as the returned StartUp.
    start.lock = std::make_unique<platform::SingleInstance>(std::move(*claim.lock));
    start.main_airport = read_stored_main_airport(context);
    // The window loads before the simulator is located, so it loads even when the set-up then ends
    // the program.
    if (load_main_window) load_main_window();
    if (locate_simulator(context, services.first_start_setup) == Flow::EndNow) {
        // The lock and main_airport are still returned with this outcome.
        start.outcome = StartOutcome::EndedInSetup;
    }
    return start;
}

void report_missing_lists(ProgramContext& context, const StartValues& values) {
    for (const auto& missing : values.missing_lists) {
        context.ui.message(kBreakTitle, not_found(missing));
    }
}

std::string read_stored_main_airport(const ProgramContext& context) {
    return read_first_line(context.file(kAirportIni)).value_or(std::string());
}

StartValues load_start_values(const ProgramContext& context, std::string main_airport) {
    StartValues values;
    values.main_airport = std::move(main_airport);
    values.times = read_times(context.file(kTimesIni));
    // Derived from the two time values just read, so it must follow read_times.
    values.planes_on_ground = planes_on_ground(values.times.on_ground, values.times.between);

    const std::string airport_list = context.file(context.edition.airport_list);
    values.airports = load_list(airport_list, context.file(kAirportsUsedIni), ListKind::WholeLines);
    if (!values.airports.list_found) values.missing_lists.push_back(airport_list);
    // Only the first entry that contains the main airport text is checked; that mark is changed in
    // memory only and is not written to the selection file here.
    const int main_entry = first_entry_containing(values.airports.entries, values.main_airport);
    if (main_entry != kNoEntry) {
        values.airports.checked[static_cast<size_t>(main_entry)] = 1;
        values.airports_top = main_entry;
    }

    const std::string catalogue = context.file(context.edition.aircraft_catalogue);
    values.aircraft =
        load_list(catalogue, context.file(kAircraftsUsedIni), ListKind::AircraftTitles);
    if (!values.aircraft.list_found) values.missing_lists.push_back(catalogue);
    // The view scrolls to the first checked aircraft, as airports_top does to the main airport.
    values.aircraft_top = first_checked_entry(values.aircraft.checked);
    return values;
}

}  // namespace generator
