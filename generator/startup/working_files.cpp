/*
 * Reads and writes the small line-based working files in the program folder, and saves the main
 * window's choices into them. Most readers go through open_lines, so a file saved with lone LF
 * breaks reads the same as one saved with CR LF. A list file and its selection file pair up by
 * position: load_list gives the n-th list line the mark on the n-th selection line.
 * write_selection reads the list file again just before writing, so the marks follow the list as
 * it is on disk rather than as it was shown. save_working_files goes on past a failed write and
 * collects the paths that failed.
 */
#include "generator/startup/working_files.h"

#include <limits>

#include "generator/traffic/clock_text.h"
#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace generator {

namespace {

// Working files and lists may have been saved by any editor: a lone LF ends a line too.
std::optional<platform::LineReader> open_lines(std::string_view path) {
    return platform::LineReader::open(path, platform::LineBreaks::CrOrLf);
}

// A size is kept only when it is not negative and fits an int: "800.7" truncates to 800, while
// "-5" or a number beyond INT_MAX gives 0. A NaN fails both comparisons and also gives 0.
int window_length(std::string_view line) {
    const double value = platform::leading_number(line);
    return value >= 0 && value <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

}  // namespace

std::optional<std::string> read_first_line(std::string_view path) {
    auto reader = open_lines(path);
    if (!reader) return std::nullopt;
    std::string line;
    // After a failed next the line is cleared, so an empty file answers a present empty string and
    // not whatever the reader left behind.
    if (!reader->next(line)) line.clear();
    return line;
}

std::optional<SimulatorLocation> read_fspath(std::string_view path) {
    auto reader = open_lines(path);
    if (!reader) return std::nullopt;
    SimulatorLocation location;
    // The aircraft folder is read only after the simulator folder line was read. A one-line file
    // leaves aircraft_folder empty, and a file with no lines leaves both empty; either is still a
    // found location.
    if (reader->next(location.simulator_folder)) reader->next(location.aircraft_folder);
    return location;
}

Times read_times(std::string_view path) {
    Times times;
    auto reader = open_lines(path);
    if (!reader) return times;
    std::string line;
    // The second line is read only when the first one was, and each line replaces a default only
    // when it exists. Lines are stored with their blanks; write_times trims them.
    if (reader->next(line)) {
        times.between = line;
        if (reader->next(line)) times.on_ground = line;
    }
    return times;
}

bool write_times(std::string_view path, const Times& times) {
    return platform::write_lines(path, {std::string(platform::trim_blanks(times.between)),
                                        std::string(platform::trim_blanks(times.on_ground))});
}

bool write_main_airport(std::string_view path, std::string_view main_airport) {
    return platform::write_lines(path, {std::string(main_airport)});
}

bool is_checked_line(std::string_view line) {
    // " 1 " marks its entry, but "01", "1.0" and "true" do not.
    return platform::trim_blanks(line) == "1";
}

std::string_view aircraft_title(std::string_view catalogue_line) {
    // When there is no comma, find gives npos and substr(0, npos) keeps the whole line. The result
    // views into catalogue_line and is valid only as long as that text.
    return catalogue_line.substr(0, catalogue_line.find(','));
}

std::optional<TextList> read_list(std::string_view list_path, ListKind kind) {
    auto reader = open_lines(list_path);
    if (!reader) return std::nullopt;
    TextList entries;
    // Room for the whole file up front: a list of 30,000 lines fills without regrowing.
    if (const auto stamp = platform::file_stamp(list_path)) {
        // This reckons about one entry per 16 bytes of file: a 160,000-byte file reserves room for
        // 10,000 entries. When the file has no stamp, the list simply grows as lines are added.
        entries.reserve(static_cast<size_t>(stamp->size / 16), static_cast<size_t>(stamp->size));
    }
    std::string_view line;
    while (reader->next(line)) {
        entries.push_back(kind == ListKind::AircraftTitles ? aircraft_title(line) : line);
    }
    return entries;
}

LoadedList load_list(std::string_view list_path, std::string_view selection_path, ListKind kind) {
    LoadedList list;
    auto entries = read_list(list_path, kind);
    if (!entries) return list;
    list.list_found = true;
    list.entries = std::move(*entries);
    list.checked.reserve(list.entries.size());
    auto selection = open_lines(selection_path);
    std::string_view mark;
    // Example: with three entries and a selection file holding "1" and "0", the marks are 1, 0, 0.
    // An unopenable selection file leaves every mark 0, and lines past the list's length are never
    // read.
    for (size_t i = 0; i < list.entries.size(); ++i) {
        const bool has_mark = selection && selection->next(mark);
        // Once the selection file runs out, it is dropped so later entries do not call next on an
        // exhausted reader.
        if (!has_mark) selection.reset();
        list.checked.push_back(has_mark && is_checked_line(mark) ? 1 : 0);
    }
    return list;
}

SelectionWrite write_selection(std::string_view list_path, ListKind kind,
                               std::string_view selection_path, const TextList& shown,
                               const std::vector<char>& checked) {
    // The list file is read fresh here rather than taken from `shown`. When it cannot be read,
    // this returns before the selection file is touched.
    const auto entries = read_list(list_path, kind);
    if (!entries) return SelectionWrite::ListUnreadable;
    return write_marks(selection_path, carry_marks(shown, checked, *entries))
               ? SelectionWrite::Written
               : SelectionWrite::WriteFailed;
}

bool write_marks(std::string_view selection_path, const std::vector<char>& checked) {
    // Nothing replaces the selection file until commit succeeds. A failed create returns before
    // any line is written.
    auto out = platform::AtomicFile::create(selection_path);
    if (!out) return false;
    // Any nonzero char counts as a mark and is written as "1".
    for (const char mark : checked) out->line(mark ? "1" : "0");
    return out->commit();
}

bool write_unselected(std::string_view selection_path, size_t count) {
    return write_marks(selection_path, std::vector<char>(count, 0));
}

std::vector<std::string> save_working_files(const ProgramContext& context,
                                            const MainWindowChoices& choices) {
    std::vector<std::string> failed;
    const std::string airport_ini = context.file(kAirportIni);
    if (!write_main_airport(airport_ini, choices.main_airport)) failed.push_back(airport_ini);
    // `shown` refers into `choices`, so this table is valid only within this call.
    const struct {
        std::string list;
        ListKind kind;
        std::string selection;
        const CheckedList& shown;
    } selections[] = {
        {context.file(context.edition.airport_list), ListKind::WholeLines,
         context.file(kAirportsUsedIni), choices.airports},
        {context.file(context.edition.aircraft_catalogue), ListKind::AircraftTitles,
         context.file(kAircraftsUsedIni), choices.aircraft},
    };
    for (const auto& s : selections) {
        // Only WriteFailed is reported; ListUnreadable leaves the selection file alone and is not
        // reported as a failure.
        if (write_selection(s.list, s.kind, s.selection, s.shown.entries, s.shown.checked) ==
            SelectionWrite::WriteFailed) {
            failed.push_back(s.selection);
        }
    }
    const std::string times_ini = context.file(kTimesIni);
    if (!write_times(times_ini, {choices.time_between, choices.time_on_ground})) {
        failed.push_back(times_ini);
    }
    return failed;
}

std::optional<WindowSize> read_window_size(std::string_view path) {
    const auto lines = platform::read_lines(path);
    // A file with a single line gives nothing rather than half a size, and lines past the second
    // are ignored.
    if (!lines || lines->size() < 2) return std::nullopt;
    return WindowSize{window_length((*lines)[0]), window_length((*lines)[1])};
}

bool write_window_size(std::string_view path, WindowSize size) {
    return platform::write_lines(path, {std::to_string(size.width), std::to_string(size.height)});
}

}  // namespace generator
