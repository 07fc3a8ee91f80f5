// libFuzzer target of the generator's working files and lists: the input, cut in two, is a
// list file and its selection file; both are read as every working file is, their lines as
// times, and as the flight-plan file that the compiler leaves for the re-timing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "generator/startup/choices.h"
#include "generator/startup/working_files.h"
#include "generator/traffic/random_source.h"
#include "generator/traffic/retiming.h"
#include "platform/text_file.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace generator;
    const auto [list_text, selection_text] =
        fuzz_support::two_parts(fuzz_support::text_of(data, size));
    const std::string list = fuzz_support::scratch_file("list.txt", list_text);
    const std::string selection = fuzz_support::scratch_file("used.ini", selection_text);

    check(read_first_line(list).has_value());
    check(read_fspath(list).has_value());
    const Times times = read_times(list);
    // A whole number, negative for a negative time on ground as the file may hold it.
    const std::string planes = planes_on_ground(times.on_ground, times.between);
    const std::string_view digits = std::string_view(planes).substr(planes.starts_with('-'));
    check(!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos);
    check(!clamp_time_between(times.between).empty() || times.between.empty());
    clamp_time_on_ground(times.on_ground);

    for (const ListKind kind : {ListKind::WholeLines, ListKind::AircraftTitles}) {
        LoadedList loaded = load_list(list, selection, kind);
        check(loaded.list_found);
        check(loaded.checked.size() == loaded.entries.size());
        if (!loaded.entries.empty()) {
            first_entry_containing(loaded.entries, loaded.entries[loaded.entries.size() - 1]);
        }
        // The selection written back is read back the same, entry for entry.
        const std::string written = fuzz_support::scratch_folder() + "written.ini";
        check(write_selection(list, kind, written, loaded.entries, loaded.checked) ==
              SelectionWrite::Written);
        check(load_list(list, written, kind).checked == loaded.checked);
    }

    const auto lines = platform::split_lines(list_text);
    SeededRandom random(1);
    for (const EditionKind edition : {EditionKind::Fs2004, EditionKind::Fsx}) {
        const RetimingResult result = retime_flight_plans(edition, lines, "EDDF", 60, random);
        check(result.kept.size() + result.left_out.size() == lines.size());
    }
    return 0;
}
