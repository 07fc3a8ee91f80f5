/*
 * Turns the main window's choices into a generation request and holds the window's text rules:
 * time clamps, the count of planes on the ground, exact and Latin-1 case-blind searches, and
 * check-mark updates. Marks live in a char vector beside a TextList and are indexed by entry
 * position, and the functions that set marks size that vector to the list before writing. After a
 * list refresh, carry_marks_counted moves marks by text and counts the changes, which
 * lists_renewed_text turns into the user's message.
 */
#include "generator/startup/choices.h"

#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "generator/startup/shellw.h"
#include "generator/traffic/input_files.h"
#include "platform/text_helpers.h"

namespace generator {

namespace {

// Outside the range the bound itself comes back as whole digits; inside it, the typed text is
// returned unchanged rather than the number read from it.
std::string clamp_time(std::string_view text, double low, double high) {
    const double value = platform::leading_number(text);
    if (value < low) return std::to_string(static_cast<int>(low));
    if (value > high) return std::to_string(static_cast<int>(high));
    return std::string(text);
}

}  // namespace

// The choices are copied as they stand: the time texts are not clamped here, and the main airport
// keeps its blanks.
GenerationRequest generation_request(const MainWindowChoices& choices,
                                     const ProgramContext& context) {
    GenerationRequest request;
    request.edition = &context.edition;
    request.program_folder = context.program_folder;
    request.main_airport = choices.main_airport;
    request.airports = choices.airports;
    request.aircraft = choices.aircraft;
    request.time_between_actions = choices.time_between;
    request.time_on_ground = choices.time_on_ground;
    return request;
}

GenerationRun run_generation(const MainWindowChoices& choices, ProgramContext& context,
                             GenerationServices services) {
    // An empty run service is filled with the program's own runner for this context; a runner the
    // caller gave is kept.
    if (!services.run) services.run = program_runner(context);
    return run_generation(generation_request(choices, context), context.simulator_folder, services);
}

std::string clamp_time_between(std::string_view text) {
    return clamp_time(text, kMinTimeBetween, kMaxTimeBetween);
}

std::string clamp_time_on_ground(std::string_view text) {
    return clamp_time(text, kMinTimeOnGround, kMaxTimeOnGround);
}

// Example: ground "120", between "7" gives 120 / 7 / 2 = 8.57, floored to "8"; a negative ground
// time such as -30 with between 10 gives -1.5, floored to "-2".
std::string planes_on_ground(std::string_view time_on_ground, std::string_view time_between) {
    const double between = platform::leading_number(time_between);
    // Written as a negated test so that a NaN between value also ends here.
    if (!(between > 0)) return "0";
    const double planes = std::floor(platform::leading_number(time_on_ground) / between / 2);
    if (!std::isfinite(planes)) return "0";
    char text[400];
    // The value is already whole after floor, so "%.0f" prints it with no fraction and no
    // rounding.
    std::snprintf(text, sizeof text, "%.0f", planes);
    return text;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool contains_ignore_case(std::string_view text, std::string_view part) {
    // Both sides are upper-cased with the same Latin-1 mapping before the plain substring search.
    return contains(platform::latin1_upper(text), platform::latin1_upper(part));
}

int first_entry_beginning_with(const TextList& entries, std::string_view prefix) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].starts_with(prefix)) return static_cast<int>(i);
    }
    return kNoEntry;
}

int first_entry_containing(const TextList& entries, std::string_view part) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (contains(entries[i], part)) return static_cast<int>(i);
    }
    return kNoEntry;
}

void mark_matching(const TextList& entries, std::vector<char>& checked, std::string_view filter,
                   bool mark) {
    // A blank filter returns before the resize, so `checked` then keeps whatever length it had.
    if (platform::trim_blanks(filter).empty()) return;
    // Resize either pads `checked` with unmarked slots or cuts it to the list's length before any
    // index is written.
    checked.resize(entries.size(), 0);
    // The filter is upper-cased once here rather than on every pass of the loop.
    const std::string needle = platform::latin1_upper(filter);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (contains(platform::latin1_upper(entries[i]), needle)) checked[i] = mark ? 1 : 0;
    }
}

MainAirportCheck check_main_airport_text(const TextList& entries, std::string_view text) {
    MainAirportCheck check;
    // Blanks are trimmed before upper-casing; empty text returns at once with entry left at
    // kNoEntry.
    check.code = platform::latin1_upper(platform::trim_blanks(text));
    if (check.code.empty()) return check;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Each line's airport code is upper-cased as well, and the first equal code wins.
        if (platform::latin1_upper(airport_code(entries[i])) == check.code) {
            check.entry = static_cast<int>(i);
            break;
        }
    }
    return check;
}

int check_only_main_airport(const TextList& entries, std::vector<char>& checked,
                            std::string_view main_airport) {
    // Assign clears every mark first, so only the matching entries end up checked.
    checked.assign(entries.size(), 0);
    return check_main_airport_entries(entries, checked, main_airport);
}

int check_main_airport_entries(const TextList& entries, std::vector<char>& checked,
                               std::string_view main_airport) {
    checked.resize(entries.size(), 0);
    // Starts at 0, which is also the answer when nothing matches. An empty main airport is
    // contained in every entry, so all entries get checked and the last index is returned.
    int last = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (contains(entries[i], main_airport)) {
            checked[i] = 1;
            last = static_cast<int>(i);
        }
    }
    return last;
}

int first_checked_entry(const std::vector<char>& checked) {
    for (size_t i = 0; i < checked.size(); ++i) {
        if (checked[i]) return static_cast<int>(i);
    }
    // 0, not kNoEntry, also for an empty vector.
    return 0;
}

CarriedMarks carry_marks_counted(const TextList& before, const std::vector<char>& marks,
                                 const TextList& now) {
    // For every text of `before`, its marks in list order; each occurrence in `now` takes the
    // next one, and the occurrences left over are the entries gone.
    struct Occurrences {
        std::vector<char> marks;
        size_t taken = 0;
    };
    // Keys are views into the texts of `before`, which stays alive for the whole call.
    std::unordered_map<std::string_view, Occurrences> by_text;
    by_text.reserve(before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        // Positions past the end of `marks` count as unchecked.
        by_text[before[i]].marks.push_back(i < marks.size() && marks[i] ? 1 : 0);
    }
    CarriedMarks carried{std::vector<char>(now.size(), 0), {}};
    // Example: before [A, B, A] with marks [1, 0, 0] and now [A, A, C] give marks [1, 0, 0] with
    // one added (C), one gone (B) and no checked entry gone.
    for (size_t i = 0; i < now.size(); ++i) {
        const auto found = by_text.find(now[i]);
        // A new text, or a text that occurs more often now than before, counts as added and stays
        // unchecked.
        if (found == by_text.end() || found->second.taken == found->second.marks.size()) {
            ++carried.changes.added;
            continue;
        }
        Occurrences& occurrences = found->second;
        carried.marks[i] = occurrences.marks[occurrences.taken++];
    }
    // The map's order does not matter here: only the occurrences left untaken are counted.
    for (const auto& [text, occurrences] : by_text) {
        for (size_t i = occurrences.taken; i < occurrences.marks.size(); ++i) {
            ++carried.changes.gone;
            if (occurrences.marks[i] != 0) ++carried.changes.checked_gone;
        }
    }
    return carried;
}

namespace {

// "1 airport", "3 airports"; "aircraft" stays as it is.
std::string counted(size_t count, std::string_view one, std::string_view many) {
    // Only a count of exactly 1 takes the singular, so 0 reads "0 airports".
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

// Parts go aircraft first, then airports, each with added before gone, joined by ", ".
std::string lists_renewed_text(const ListChanges& airports, const ListChanges& aircraft) {
    std::vector<std::string> parts;
    if (aircraft.added > 0)
        parts.push_back(counted(aircraft.added, "aircraft", "aircraft") + " added");
    if (aircraft.gone > 0)
        parts.push_back(counted(aircraft.gone, "aircraft", "aircraft") + " gone");
    if (airports.added > 0)
        parts.push_back(counted(airports.added, "airport", "airports") + " added");
    if (airports.gone > 0) parts.push_back(counted(airports.gone, "airport", "airports") + " gone");
    std::string text = "Lists renewed: ";
    if (parts.empty()) text += "nothing changed";
    for (size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : ", ") + parts[i];
    text += "; your choices kept";
    std::vector<std::string> lost;
    if (aircraft.checked_gone > 0)
        lost.push_back(counted(aircraft.checked_gone, "checked aircraft", "checked aircraft"));
    if (airports.checked_gone > 0)
        lost.push_back(counted(airports.checked_gone, "checked airport", "checked airports"));
    if (!lost.empty()) {
        // The verb follows the total: 1 checked aircraft and no airport gives "but 1 checked
        // aircraft is gone", while 2 and 1 give "but 2 checked aircraft and 1 checked airport are
        // gone".
        text += ", but " + lost[0] + (lost.size() > 1 ? " and " + lost[1] : "") +
                (aircraft.checked_gone + airports.checked_gone == 1 ? " is" : " are") + " gone";
    }
    return text;
}

}  // namespace generator
