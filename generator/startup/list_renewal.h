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

struct RenewedLists {
    TextList airports;  // the airport-list lines, as the selection file counts them
    TextList aircraft;  // the aircraft titles, as the selection file counts them
    // What the user must be told, each a message titled "Break", in the order it arose.
    std::vector<std::string> problems;
    // FSX edition: where the airport list now comes from, for the status line or batch output.
    std::string airport_note;
};

// The message when the airport list builder has left no airport list.
std::string missing_airport_list_message(std::string_view airport_list);

// Runs the airport list builder and the aircraft scan, reads both lists and rewrites both
// selection files with nothing selected. When the FS2004 builder leaves no airport list, an
// empty one is written in its place, so that the list, its selection file and the shown entries
// agree until the next renewal fills it. The FSX edition runs the builder only when FSX's
// Scenery.cfg is found; without one, or when the run renews nothing, the airport list and
// database stay as they were (as they came with the program, until a run succeeds) and the
// note says so.
RenewedLists renew_lists(const ProgramContext& context, const ProgramRunner& run);

// The first of fspath.ini, the aircraft catalogue, aircrafts_used.ini, the airport list and
// airports_used.ini, in this order, that is missing from the program folder; nothing when all
// are there.
std::optional<std::string> first_missing_working_file(const ProgramContext& context);

// The message naming a missing working file: the program folder, the name, " not found ! "
// (for fspath.ini without the last blank).
std::string missing_working_file_message(const ProgramContext& context, std::string_view name);

}  // namespace generator
