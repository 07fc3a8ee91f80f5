/*
 * Renews the airport list and the aircraft catalogue, then rewrites both selection files.
 * renew_lists runs the airport list builder through the caller's ProgramRunner and judges the run
 * only by whether the list file's stamp changed. Outside the FSX edition, a refresh whose list is
 * unchanged returns the shown lists before anything is scanned or written. Otherwise the aircraft
 * folder is scanned into the catalogue, both lists are read, and their marks are carried over from
 * the shown lists or all set to 0, then written. Each failure adds one message to problems and the
 * work goes on.
 */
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

// The list's path stands on a line of its own between the two sentences.
std::string missing_airport_list_message(std::string_view airport_list) {
    return "The airport list builder has written no airport list:\n" + std::string(airport_list) +
           "\nThe list of airports stays empty until \"Refresh lists\" builds it.";
}

namespace {

// A file as it lies on disk at one moment; two equal stamps mean it was not written between
// them (a list is written beside its place and renamed over it, which changes the stamp).
std::optional<platform::FileStamp> stamp_of(const std::string& path) {
    // Two empty stamps compare equal, so a list that is missing both before and after a run counts
    // as unchanged.
    return platform::file_stamp(path);
}

// The FSX edition's builder run, when FSX's Scenery.cfg is found; the note tells the outcome.
std::string renew_fsx_airports(const ProgramContext& context, const ProgramRunner& run,
                               const std::string& airport_list) {
    // Without Scenery.cfg the builder is not run, and the list file already on disk is read later
    // as it is.
    const auto scenery_cfg = platform::find_fsx_scenery_cfg(context.simulator_folder);
    if (!scenery_cfg) {
        return "No FSX Scenery.cfg found: the airport list stays as it was.";
    }
    // The builder replaces the list whole when it succeeds; an unchanged list is a failed run.
    const auto before = stamp_of(airport_list);
    run(airport_list_builder_command_line(context.program_folder, true));
    const auto after = stamp_of(airport_list);
    // The run counts as a renewal only when the list exists afterwards with a stamp that differs
    // from the one taken before.
    if (!after || after == before) {
        return "The airport list builder did not renew the airport list: it stays as it was.";
    }
    // The note names the Scenery.cfg path that was found, for the status line.
    return "Airports from the FSX scenery (" + *scenery_cfg + ").";
}

}  // namespace

// Unlike missing_airport_list_message, this message says that the lists and marks were left
// untouched, which only the kept_as_shown path bears out.
std::string no_new_airport_list_message(std::string_view airport_list) {
    return "The airport list builder has written no new airport list:\n" +
           std::string(airport_list) +
           "\nThe lists and the chosen airports and aircraft are as they were.";
}

RenewedLists renew_lists(const ProgramContext& context, const ProgramRunner& run,
                         const ShownLists* shown) {
    RenewedLists lists;
    const Edition& edition = context.edition;
    const std::string airport_list = context.file(edition.airport_list);
    // The exit code says nothing the list does not: whether a list was written is what counts.
    if (edition.is_fsx()) {
        // In the FSX edition the outcome is only a note: the scan, the reads and both writes below
        // run in every case.
        lists.airport_note = renew_fsx_airports(context, run, airport_list);
    } else {
        const auto before = stamp_of(airport_list);
        run(airport_list_builder_command_line(context.program_folder));
        // Only a refresh (shown given) keeps the shown lists. At the first start an unchanged or
        // absent list falls through, to be read or replaced by an empty file below.
        if (shown != nullptr && stamp_of(airport_list) == before) {
            lists.airports = shown->airports;
            lists.airport_checked = shown->airport_checked;
            lists.aircraft = shown->aircraft;
            lists.aircraft_checked = shown->aircraft_checked;
            lists.airports_top = -1;
            // Returns before the catalogue scan and before either selection file is written, so
            // every file on disk stays as it was.
            lists.kept_as_shown = true;
            lists.problems.push_back(no_new_airport_list_message(airport_list));
            return lists;
        }
    }

    const std::string catalogue = context.file(edition.aircraft_catalogue);
    const bool scanned =
        scan_aircraft_folder(edition, context.aircraft_folder_in_use(), catalogue).error ==
        CatalogueError::None;
    // A failed scan is reported, but the catalogue is still read below from whatever file is
    // there.
    if (!scanned) lists.problems.push_back(could_not_be_written(catalogue));

    // When the list exists but cannot be read, no problem is added and the airport list stays
    // empty.
    if (auto airports = read_list(airport_list, ListKind::WholeLines)) {
        lists.airports = std::move(*airports);
    } else if (!edition.is_fsx() && !platform::path_exists(airport_list)) {
        lists.problems.push_back(missing_airport_list_message(airport_list));
        if (!platform::write_lines(airport_list, {})) {
            lists.problems.push_back(could_not_be_written(airport_list));
        }
    }
    if (auto aircraft = read_list(catalogue, ListKind::AircraftTitles)) {
        lists.aircraft = std::move(*aircraft);
    }
    if (shown != nullptr) {
        // Marks follow entries whose lines are unchanged, and check_main_airport_entries then also
        // checks the main airport's entries and gives the top entry.
        lists.airport_checked =
            carry_marks(shown->airports, shown->airport_checked, lists.airports);
        lists.airports_top =
            check_main_airport_entries(lists.airports, lists.airport_checked, shown->main_airport);
        lists.aircraft_checked =
            carry_marks(shown->aircraft, shown->aircraft_checked, lists.aircraft);
    } else {
        // The first start selects nothing: one 0 mark per entry, so each selection file has
        // exactly as many lines as its list.
        lists.airport_checked.assign(lists.airports.size(), 0);
        lists.aircraft_checked.assign(lists.aircraft.size(), 0);
    }

    const std::string airports_used = context.file(kAirportsUsedIni);
    // Both selection files are attempted even when the first write fails, and each failure is
    // reported on its own.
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
    // The order here decides which one file is named when several are missing.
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
