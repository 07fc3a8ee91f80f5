// The generator's working files in the program folder: the stored main airport, the located
// simulator, the two times, the selection files that mark the chosen entries of the airport
// list and the aircraft catalogue line by line, and the main window's size. Readers and writers
// of their formats, and the saving of the main window's choices; no window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/startup/choices.h"
#include "generator/startup/program_context.h"
#include "generator/traffic/checked_list.h"
#include "generator/traffic/text_list.h"

namespace generator {

inline constexpr std::string_view kAirportIni = "airport.ini";
inline constexpr std::string_view kFspathIni = "fspath.ini";
inline constexpr std::string_view kTimesIni = "times.ini";
inline constexpr std::string_view kAirportsUsedIni = "airports_used.ini";
inline constexpr std::string_view kAircraftsUsedIni = "aircrafts_used.ini";
inline constexpr std::string_view kErrorLog = "error.log";
inline constexpr std::string_view kWindowIni = "window.ini";

// The times used when times.ini is missing or lacks a line.
inline constexpr std::string_view kDefaultTimeBetween = "5";
inline constexpr std::string_view kDefaultTimeOnGround = "60";

// Line 1 of a file, or nothing when the file cannot be read; an empty file gives "".
std::optional<std::string> read_first_line(std::string_view path);

struct SimulatorLocation {
    std::string simulator_folder;
    std::string aircraft_folder;  // empty when the file has no second line
    bool operator==(const SimulatorLocation&) const = default;
};
// fspath.ini: nothing when it cannot be read.
std::optional<SimulatorLocation> read_fspath(std::string_view path);

// The texts of the two time boxes, as they stand in times.ini or in the boxes.
struct Times {
    std::string between = std::string(kDefaultTimeBetween);
    std::string on_ground = std::string(kDefaultTimeOnGround);
    bool operator==(const Times&) const = default;
};
// times.ini, lines as read; a missing file or line keeps the default.
Times read_times(std::string_view path);
// Writes both lines without their outer blanks.
bool write_times(std::string_view path, const Times& times);

bool write_main_airport(std::string_view path, std::string_view main_airport);

// A selection line marks its entry when, without its outer blanks, it is exactly "1".
bool is_checked_line(std::string_view line);

// The entry shown for a catalogue line: the aircraft title before the first comma (the whole
// line when it has none).
std::string_view aircraft_title(std::string_view catalogue_line);

// A check-box list read from its list file and its selection file together.
// Entries past the selection file are unchecked.
struct LoadedList : CheckedList {
    bool list_found = false;
};
enum class ListKind { WholeLines, AircraftTitles };
// The entries of a list file; nothing when it cannot be read.
std::optional<TextList> read_list(std::string_view list_path, ListKind kind);
// An unreadable selection file leaves every entry unchecked; an unreadable list file gives an
// empty list with list_found false.
LoadedList load_list(std::string_view list_path, std::string_view selection_path, ListKind kind);

enum class SelectionWrite { Written, ListUnreadable, WriteFailed };
// Rewrites a selection file with one line per line of its list file as the file is now: 1 where
// the shown entry with that line's text is checked (carry_marks: a list file rewritten since it
// was shown never passes a mark to another line), 0 otherwise. The file is replaced in one
// step; when the list file cannot be read the selection file is left as it was.
SelectionWrite write_selection(std::string_view list_path, ListKind kind,
                               std::string_view selection_path, const TextList& shown,
                               const std::vector<char>& checked);

// Writes a selection file with one line per mark, replaced in one step.
bool write_marks(std::string_view selection_path, const std::vector<char>& checked);
// Writes a selection file with `count` lines that mark nothing, replaced in one step.
bool write_unselected(std::string_view selection_path, size_t count);

// Writes airport.ini, both selection files (against their list files as they are now) and
// times.ini, in this order, each replaced in one step. Answers the paths of the files that
// could not be written, in that order; a selection file whose list file cannot be read is left
// as it was and is not among them.
std::vector<std::string> save_working_files(const ProgramContext& context,
                                            const MainWindowChoices& choices);

// The main window's size at the last orderly close, in pixels.
struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};
// window.ini: the width and the height, one a line, each the line's leading number (0 when that
// is no size a window can have); nothing when the file cannot be read or has fewer lines.
std::optional<WindowSize> read_window_size(std::string_view path);
bool write_window_size(std::string_view path, WindowSize size);

}  // namespace generator
