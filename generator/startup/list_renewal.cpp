#include "generator/startup/list_renewal.h"

#include <optional>

#include "generator/catalogue/aircrafts.h"
#include "generator/editions/texts.h"
#include "generator/startup/choices.h"
#include "generator/startup/working_files.h"

#include "platform/directory.h"
#include "platform/fsx_scenery_cfg.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace generator {

namespace {

// The reason line of a message, when there is one.
std::string reason_line(std::string_view reason) {
    if (reason.empty()) return {};
    return "\nIt " + std::string(reason) + ".";
}

}  // namespace

std::string missing_airport_list_message(std::string_view airport_list, std::string_view reason) {
    return "The airport list builder has written no airport list:\n" + std::string(airport_list) +
           reason_line(reason) +
           "\nThe list of airports stays empty until \"Refresh lists\" builds it.";
}

std::string builder_failure_reason(const RunResult& run, std::string_view scenery_cfg) {
    // The builder's result codes, which are its exit codes.
    if (!run.started || !run.status) return {};
    switch (*run.status) {
        case 0:
            return {};
        case 1:
            return "knows no simulator folder";
        case 4:
            return "was cancelled";
        case 5:
            return "could not write the list";
        case 7:
            return "found no scenery area to read in " + std::string(scenery_cfg);
        case 8:
            return "found no airport in the scenery";
        default:
            return "ended with status " + std::to_string(*run.status);
    }
}

std::string kept_airport_list_note(std::string_view reason) {
    if (reason.empty()) {
        return "The airport list builder did not renew the airport list: it stays as it was.";
    }
    return "The airport list builder " + std::string(reason) +
           ": the airport list stays as it was.";
}

namespace {

// A file as it lies on disk at one moment; two equal stamps mean it was not written between
// them (a list is written beside its place and renamed over it, which changes the stamp).
std::optional<platform::FileStamp> stamp_of(const std::string& path) {
    return platform::file_stamp(path);
}

}  // namespace

std::string no_new_airport_list_message(std::string_view airport_list, std::string_view reason) {
    return "The airport list builder has written no new airport list:\n" +
           std::string(airport_list) + reason_line(reason) +
           "\nThe lists and the chosen airports and aircraft are as they were.";
}

RenewedLists renew_lists(const ProgramContext& context, const ProgramRunner& run,
                         const ShownLists* shown) {
    RenewedLists lists;
    const Edition& edition = context.edition;
    const std::string airport_list = context.file(edition.airport_list);
    // Whether a list was written is what counts; the builder's exit code tells why not.
    std::optional<std::string> not_renewed;
    std::optional<std::string> scenery_cfg = context.simulator_folder + "Scenery.cfg";
    if (edition.is_fsx()) scenery_cfg = platform::find_fsx_scenery_cfg(context.simulator_folder);
    if (!scenery_cfg) {
        // FSX without its Scenery.cfg: the list that came with the program is the list.
        lists.airport_note = "No FSX Scenery.cfg found: the airport list stays as it was.";
    } else {
        const auto before = stamp_of(airport_list);
        const RunResult run_result =
            run(airport_list_builder_command_line(context.program_folder, edition.is_fsx()));
        if (stamp_of(airport_list) == before) {
            not_renewed = builder_failure_reason(run_result, *scenery_cfg);
            lists.airport_note = kept_airport_list_note(*not_renewed);
        } else if (edition.is_fsx()) {
            lists.airport_note = "Airports from the FSX scenery (" + *scenery_cfg + ").";
        }
    }
    lists.airport_list_kept = not_renewed.has_value();
    // FSX: the airport list and its marks stay as they are while the aircraft are renewed.
    if (not_renewed && shown != nullptr && !edition.is_fsx()) {
        lists.airports = shown->airports;
        lists.airport_checked = shown->airport_checked;
        lists.aircraft = shown->aircraft;
        lists.aircraft_checked = shown->aircraft_checked;
        lists.airports_top = -1;
        lists.kept_as_shown = true;
        lists.problems.push_back(no_new_airport_list_message(airport_list, *not_renewed));
        return lists;
    }

    const std::string catalogue = context.file(edition.aircraft_catalogue);
    const bool scanned =
        scan_aircraft_folder(edition, context.aircraft_folder_in_use(), catalogue).error ==
        CatalogueError::None;
    if (!scanned) lists.problems.push_back(could_not_be_written(catalogue));

    if (auto airports = read_list(airport_list, ListKind::WholeLines)) {
        lists.airports = std::move(*airports);
    } else if (!edition.is_fsx() && !platform::path_exists(airport_list)) {
        lists.problems.push_back(
            missing_airport_list_message(airport_list, not_renewed.value_or("")));
        if (!platform::write_lines(airport_list, {})) {
            lists.problems.push_back(could_not_be_written(airport_list));
        }
    }
    if (auto aircraft = read_list(catalogue, ListKind::AircraftTitles)) {
        lists.aircraft = std::move(*aircraft);
    }
    if (shown != nullptr) {
        CarriedMarks airports =
            carry_marks_counted(shown->airports, shown->airport_checked, lists.airports);
        lists.airport_checked = std::move(airports.marks);
        lists.airport_changes = airports.changes;
        lists.airports_top =
            check_main_airport_entries(lists.airports, lists.airport_checked, shown->main_airport);
        CarriedMarks aircraft =
            carry_marks_counted(shown->aircraft, shown->aircraft_checked, lists.aircraft);
        lists.aircraft_checked = std::move(aircraft.marks);
        lists.aircraft_changes = aircraft.changes;
    } else {
        lists.airport_checked.assign(lists.airports.size(), 0);
        lists.aircraft_checked.assign(lists.aircraft.size(), 0);
    }

    const std::string airports_used = context.file(kAirportsUsedIni);
    if (!write_marks(airports_used, lists.airport_checked)) {
        lists.problems.push_back(could_not_be_written(airports_used));
    }
    const std::string aircrafts_used = context.file(kAircraftsUsedIni);
    if (!write_marks(aircrafts_used, lists.aircraft_checked)) {
        lists.problems.push_back(could_not_be_written(aircrafts_used));
    }
    return lists;
}

std::optional<std::string> first_missing_working_file(const ProgramContext& context) {
    const std::string_view names[] = {kFspathIni, context.edition.aircraft_catalogue,
                                      kAircraftsUsedIni, context.edition.airport_list,
                                      kAirportsUsedIni};
    for (const std::string_view name : names) {
        if (!platform::path_exists(context.file(name))) return std::string(name);
    }
    return std::nullopt;
}

std::string missing_working_file_message(const ProgramContext& context, std::string_view name) {
    return context.file(name) + (name == kFspathIni ? " not found !" : " not found ! ");
}

}  // namespace generator
