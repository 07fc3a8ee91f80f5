// The user's choices in the main window as plain values, and the rules the window applies to
// them: reading a time text as a number, the time clamps, the number of airplanes at the
// ground, and the text searches over the lists. No window and no file here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/startup/program_context.h"
#include "generator/traffic/checked_list.h"
#include "generator/traffic/generation_run.h"
#include "generator/traffic/text_list.h"

namespace generator {

// Everything a generation reads from the main window.
struct MainWindowChoices {
    std::string main_airport;    // text of hauptflughafen, untrimmed
    CheckedList airports;        // flughaefen: whole airport-list lines
    CheckedList aircraft;        // flugzeuge: aircraft titles
    std::string time_between;    // text of min_1
    std::string time_on_ground;  // text of time_ground
    bool operator==(const MainWindowChoices&) const = default;
};

// The generation request for the choices in the context's program folder and edition; the seed
// is left to the generation run.
GenerationRequest generation_request(const MainWindowChoices& choices,
                                     const ProgramContext& context);

// One whole generation from the choices into the context's simulator folder, through the
// program's own runner (run_and_wait with the context's seams) unless `services` gives one.
GenerationRun run_generation(const MainWindowChoices& choices, ProgramContext& context,
                             GenerationServices services = {});

inline constexpr double kMinTimeBetween = 1;
inline constexpr double kMaxTimeBetween = 60;
inline constexpr double kMinTimeOnGround = 60;
inline constexpr double kMaxTimeOnGround = 720;

// The clamp of a time box: "1"/"60" or "60"/"720" when the text's number lies outside the
// range, otherwise the text as typed.
std::string clamp_time_between(std::string_view text);
std::string clamp_time_on_ground(std::string_view text);

// The number of airplanes at the ground: the whole part of time on ground / time between / 2,
// as plain digits; "0" when the time between is not above 0 or the quotient is not finite.
std::string planes_on_ground(std::string_view time_on_ground, std::string_view time_between);

bool contains(std::string_view text, std::string_view part);
bool contains_ignore_case(std::string_view text, std::string_view part);

inline constexpr int kNoEntry = -1;

// The first entry that begins with `prefix` (an empty prefix matches the first entry).
int first_entry_beginning_with(const TextList& entries, std::string_view prefix);
// The first entry that contains `part`.
int first_entry_containing(const TextList& entries, std::string_view part);

// Sets the mark of every entry that contains `filter` (case ignored) to `mark`; others keep
// theirs. A filter of blanks only changes nothing.
void mark_matching(const TextList& entries, std::vector<char>& checked, std::string_view filter,
                   bool mark);

inline constexpr std::string_view kAirportNotFound = "Airport not found ! ";

// The main airport check: the code is the main airport's text in upper case without its outer
// blanks, and its entry the first entry whose airport code (the line's first four characters,
// blanks trimmed) equals it, or kNoEntry when none does. A part of a code matches nothing.
struct MainAirportCheck {
    std::string code;
    int entry = kNoEntry;
    bool found() const { return entry != kNoEntry; }
};
MainAirportCheck check_main_airport_text(const TextList& entries, std::string_view text);

// The first checked entry, or 0 when none is: the top entry of the aircraft list.
int first_checked_entry(const std::vector<char>& checked);

// How a renewed list differs from the one before, entry by entry text (a line that changed
// counts as one gone and one added).
struct ListChanges {
    size_t added = 0;
    size_t gone = 0;
    size_t checked_gone = 0;  // of the gone entries, those that were checked
    bool operator==(const ListChanges&) const = default;
};

struct CarriedMarks {
    std::vector<char> marks;  // one per entry of the renewed list
    ListChanges changes;
};

// The check marks of a list carried to a renewed list by text: an entry of `now` takes the
// mark of an entry of `before` with the same text (the n-th entry with a text takes the mark of
// the n-th one before); an entry with a new text is unchecked. Where no line changed this gives
// the marks by position. Marks never move to an entry with other text.
CarriedMarks carry_marks_counted(const TextList& before, const std::vector<char>& marks,
                                 const TextList& now);
inline std::vector<char> carry_marks(const TextList& before, const std::vector<char>& marks,
                                     const TextList& now) {
    return carry_marks_counted(before, marks, now).marks;
}

// What a list refresh changed, for the user: "Lists renewed: 2 aircraft added, 1 airport gone;
// your choices kept", or "nothing changed", and the checked entries that went with their lines.
std::string lists_renewed_text(const ListChanges& airports, const ListChanges& aircraft);

// Checks the entries that contain the main airport (exact case), leaving the other marks, and
// answers the last of them, or 0 when none does.
int check_main_airport_entries(const TextList& entries, std::vector<char>& checked,
                               std::string_view main_airport);

// Checks exactly the entries that contain the main airport (exact case) and answers the last
// of them, or 0 when none does.
int check_only_main_airport(const TextList& entries, std::vector<char>& checked,
                            std::string_view main_airport);

}  // namespace generator
