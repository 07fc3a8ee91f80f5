// Renewing the two choice lists as the first start and the list refresh do: the airport list
// builder's run (FS2004 edition), the aircraft scan, and both selection files written afresh
// with one unselected line per entry. Core code: no window, no message box.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/startup/program_context.h"
#include "generator/traffic/install.h"
#include "generator/traffic/text_list.h"

namespace generator {

// The two lists as the main window shows them before a refresh, with their marks, and the main
// airport text.
struct ShownLists {
    TextList airports;
    std::vector<char> airport_checked;
    TextList aircraft;
    std::vector<char> aircraft_checked;
    std::string main_airport;
};

struct RenewedLists {
    TextList airports;                  // the airport-list lines, as the selection file counts them
    TextList aircraft;                  // the aircraft titles, as the selection file counts them
    std::vector<char> airport_checked;  // one mark per entry, as written to the selection file
    std::vector<char> aircraft_checked;  // the same for the aircraft
    int airports_top = 0;                // a refresh: the main airport's last entry, else 0
    // A refresh whose airport list builder ran and wrote no new list (cancelled, failed or not
    // started): nothing was renewed or written, and the lists are the shown ones.
    bool kept_as_shown = false;
    // The airport list builder ran and wrote no new list (either edition): the airport list is
    // the one that was there, and airport_note says why.
    bool airport_list_kept = false;
    // What the user must be told, each a message titled "Break", in the order it arose.
    std::vector<std::string> problems;
    // Where the airport list now comes from (FSX edition), or why it stayed as it was (both), for
    // the status line or the batch output.
    std::string airport_note;
};

// The message when the airport list builder has left no airport list; the reason, when known,
// stands on a line of its own.
std::string missing_airport_list_message(std::string_view airport_list,
                                         std::string_view reason = {});
// The message when a refresh's airport list builder has written no new list.
std::string no_new_airport_list_message(std::string_view airport_list,
                                        std::string_view reason = {});
// Why the airport list builder wrote no list, from the exit code it ended with, as what the
// builder did ("found no scenery area to read in <scenery_cfg>"); empty when it did not say.
std::string builder_failure_reason(const RunResult& run, std::string_view scenery_cfg);
// The note for the status line or the batch output when the list stayed as it was.
std::string kept_airport_list_note(std::string_view reason);

// Runs the airport list builder (FS2004 edition) and the aircraft scan, reads both lists and
// rewrites both selection files. Without `shown` (the first start) nothing is selected, and when
// the builder leaves no airport list an empty one is written in its place, so that the list,
// its selection file and the shown entries agree until the next renewal fills it.
// With `shown` (the list refresh) every entry whose line is unchanged keeps its mark
// (carry_marks) and the main airport's entries are checked; when the FS2004 edition's builder
// wrote no new airport list, nothing is scanned or written and the shown lists come back
// (kept_as_shown), with the builder's reason in the problem and the note.
RenewedLists renew_lists(const ProgramContext& context, const ProgramRunner& run,
                         const ShownLists* shown = nullptr);

// The first of fspath.ini, the aircraft catalogue, aircrafts_used.ini, the airport list and
// airports_used.ini, in this order, that is missing from the program folder; nothing when all
// are there.
std::optional<std::string> first_missing_working_file(const ProgramContext& context);

// The message naming a missing working file: the program folder, the name, " not found ! "
// (for fspath.ini without the last blank).
std::string missing_working_file_message(const ProgramContext& context, std::string_view name);

}  // namespace generator
