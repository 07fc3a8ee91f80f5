/*
 * Re-times the lines read back from the first compile run. read_back parses a line once into a
 * ReadBack holding its comma positions, its first-leg minutes and both legs re-timed. problem_of
 * then decides whether the line is left out. retime_into writes the FS2004 line from
 * retimed_line_of or the six FSX lines from schedule_entry_of, and records the kept plan.
 * retime_flight_plans and retime_flight_plan_file run retime_into over a list or over a file,
 * numbering lines from 1.
 */
#include "generator/traffic/retiming.h"

#include <array>

#include "generator/traffic/clock_text.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace generator {

namespace {

// Positions of the line's first thirteen commas (index k for comma k + 1); nothing when it has
// fewer, which the compiler's 17 fields never give.
std::optional<std::array<size_t, 13>> first_commas(std::string_view line) {
    // Each search starts just after the comma found before it; for "a,b,c" the third search finds
    // none, so the whole result is nothing.
    std::array<size_t, 13> commas{};
    size_t from = 0;
    for (size_t& at : commas) {
        at = line.find(',', from);
        if (at == std::string_view::npos) return std::nullopt;
        from = at + 1;
    }
    return commas;
}

// Neither end is included: open 3 and close 7 give the characters at 4, 5 and 6.
std::string_view between(std::string_view line, size_t open, size_t close) {
    return line.substr(open + 1, close - open - 1);
}

// A read-back line, parsed once: its first thirteen commas, its first leg's departure and
// arrival (fields 6 and 7) in minutes, and both legs re-timed from them.
struct ReadBack {
    // A view into the caller's text, so a ReadBack must not outlive its line; kept_plan copies
    // what it keeps into strings.
    std::string_view line;
    std::array<size_t, 13> commas{};
    long long departure = 0;
    long long arrival = 0;
    LegTimes times;

    // Field k + 1, between comma k and comma k + 1 (from 0).
    std::string_view after_comma(size_t k) const { return between(line, commas[k], commas[k + 1]); }
};

// Only the first leg's times are read, and retime derives both legs from them and the time on
// ground.
std::optional<ReadBack> read_back(std::string_view line, int time_on_ground) {
    const auto commas = first_commas(line);
    if (!commas) return std::nullopt;
    ReadBack read;
    read.line = line;
    read.commas = *commas;
    const auto departure = clock_to_minutes(read.after_comma(4));
    const auto arrival = clock_to_minutes(read.after_comma(5));
    if (!departure || !arrival) return std::nullopt;
    read.departure = *departure;
    read.arrival = *arrival;
    read.times = retime(*departure, *arrival, time_on_ground);
    return read;
}

std::optional<LeftOutReason> problem_of(const ReadBack& read, int time_on_ground) {
    // Fields 7 and 13 are the two arrivals the schedule wrote; only when both still hold it is the
    // line untimed.
    if (platform::trim_blanks(read.after_comma(5)) == kUntimedArrival &&
        platform::trim_blanks(read.after_comma(11)) == kUntimedArrival) {
        return LeftOutReason::Untimed;
    }
    // Minutes from the first leg's departure to its arrival, an arrival after midnight included.
    const long long duration = ((read.arrival - read.departure) % 1440 + 1440) % 1440;
    // Exactly a day is allowed: a 700-minute leg with 40 minutes on the ground gives 1440 and is
    // kept; with 60 minutes it gives 1460 and is TooLong.
    if (2 * duration + time_on_ground > 1440) return LeftOutReason::TooLong;
    return std::nullopt;
}

std::optional<std::string> retimed_line_of(const ReadBack& read, std::string_view main_airport) {
    const std::string_view line = read.line;
    const auto& commas = read.commas;
    const LegTimes& times = read.times;
    // Fields 8 to 11 run up to the comma behind the main airport, written there trimmed.
    const std::string_view main = platform::trim_blanks(main_airport);
    // The search starts at the seventh comma; main_end is the comma right behind the code, and the
    // copy below includes it.
    const size_t main_at = line.find(main, commas[6]);
    if (main_at == std::string_view::npos) return std::nullopt;
    const size_t main_end = line.find(',', main_at + main.size());
    if (main_end == std::string_view::npos) return std::nullopt;

    // The line is rebuilt in this order: fields 1 to 5 with their commas, then the new d1 and a1.
    // Next comes the text from the seventh comma through main_end as written, then the new d2 and
    // a2 in place of what stood up to the thirteenth comma, then the rest as written.
    std::string out(line.substr(0, commas[4] + 1));
    out += minutes_to_clock(times.d1);
    out += ",@";
    out += minutes_to_clock(times.a1);
    out += line.substr(commas[6], main_end - commas[6] + 1);
    out += minutes_to_clock(times.d2);
    out += ",@";
    out += minutes_to_clock(times.a2);
    out += ",";
    out += line.substr(commas[12] + 1);
    return out;
}

std::vector<std::string> schedule_entry_of(const ReadBack& read, std::string_view main_airport,
                                           RandomSource& random) {
    const std::string_view line = read.line;
    std::string identity;
    // The identity is field 1 with every '#' dropped, so "AC#12" gives "AC12".
    for (const char c : line.substr(0, read.commas[1])) {
        if (c != '#') identity += c;
    }
    // These are the only draws for a line, first flight first; in retime_into they come after
    // problem_of, so a left-out line draws nothing.
    const int first_flight = random_upto(random, 16383);
    const int second_flight = random_upto(random, 16383);
    // The partner is taken as written here; kept_plan trims it.
    const std::string_view partner = line.substr(line.rfind(',') + 1);
    std::vector<std::string> entry;
    entry.push_back(identity + ",50,ONE_DAY,IFR");
    entry.emplace_back("{");
    entry.push_back(four_digit_time(minutes_to_clock(read.times.d1)) + "," +
                    std::string(platform::trim_blanks(main_airport)) + ",250," +
                    std::to_string(first_flight));
    entry.push_back(four_digit_time(minutes_to_clock(read.times.d2)) + "," + std::string(partner) +
                    ",260," + std::to_string(second_flight));
    entry.emplace_back("}");
    entry.emplace_back("");
    return entry;
}

// Field 1 goes to aircraft_number untrimmed, since only its digits count; the registration also
// stays untrimmed.
RetimedPlan kept_plan(size_t number, const ReadBack& read) {
    const std::string_view line = read.line;
    const std::string_view aircraft = line.substr(0, read.commas[0]);
    const std::string_view partner = line.substr(line.rfind(',') + 1);
    return {number,
            std::string(line),
            std::string(platform::trim_blanks(aircraft)),
            {aircraft_number(aircraft), std::string(read.after_comma(0)),
             std::string(platform::trim_blanks(partner)), read.times}};
}

// Re-times one read-back line: its output lines go to `out` and its plan to `kept`; the reason
// when it is left out.
std::optional<LeftOutReason> retime_into(EditionKind edition, size_t number, std::string_view line,
                                         std::string_view main_airport, int time_on_ground,
                                         RandomSource& random, std::vector<std::string>& out,
                                         std::vector<RetimedPlan>& kept) {
    // The steps run in order: parse, then problem_of, then the output. FS2004 can still be
    // Unreadable here when no main airport follows the seventh comma. Output and plan are added
    // only when nothing is returned.
    const auto read = read_back(line, time_on_ground);
    if (!read) return LeftOutReason::Unreadable;
    if (auto problem = problem_of(*read, time_on_ground)) return problem;
    if (edition == EditionKind::Fs2004) {
        auto retimed = retimed_line_of(*read, main_airport);
        if (!retimed) return LeftOutReason::Unreadable;
        out.push_back(std::move(*retimed));
    } else {
        for (auto& l : schedule_entry_of(*read, main_airport, random)) out.push_back(std::move(l));
    }
    kept.push_back(kept_plan(number, *read));
    return std::nullopt;
}

}  // namespace

// Digits anywhere in the field are joined in order, so "A1B2" gives 12. A number above 99999
// before the next digit gives 0: "1234567" reaches 123456, then gives 0.
int aircraft_number(std::string_view field) {
    int number = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') continue;
        if (number > 99999) return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

std::optional<LeftOutReason> retiming_problem(std::string_view line, int time_on_ground) {
    // The same checks as retime_into, except the FS2004 search for the main airport.
    const auto read = read_back(line, time_on_ground);
    if (!read) return LeftOutReason::Unreadable;
    return problem_of(*read, time_on_ground);
}

std::optional<std::string> retimed_line(std::string_view line, std::string_view main_airport,
                                        int time_on_ground) {
    // Only the parse is checked, here and in schedule_entry, so Untimed and TooLong lines are
    // still handled.
    const auto read = read_back(line, time_on_ground);
    if (!read) return std::nullopt;
    return retimed_line_of(*read, main_airport);
}

std::optional<std::vector<std::string>> schedule_entry(std::string_view line,
                                                       std::string_view main_airport,
                                                       int time_on_ground, RandomSource& random) {
    const auto read = read_back(line, time_on_ground);
    if (!read) return std::nullopt;
    return schedule_entry_of(*read, main_airport, random);
}

RetimingResult retime_flight_plans(EditionKind edition, const std::vector<std::string>& read_back,
                                   std::string_view main_airport, int time_on_ground,
                                   RandomSource& random) {
    RetimingResult result;
    // The output lines of kept plans follow each other in read-back order.
    for (size_t i = 0; i < read_back.size(); ++i) {
        if (const auto problem = retime_into(edition, i + 1, read_back[i], main_airport,
                                             time_on_ground, random, result.lines, result.kept)) {
            result.left_out.push_back(left_out_plan(i + 1, read_back[i], *problem));
        }
    }
    return result;
}

RetimingFileResult retime_flight_plan_file(EditionKind edition, std::string_view source,
                                           std::string_view target, std::string_view main_airport,
                                           int time_on_ground, RandomSource& random) {
    RetimingFileResult result;
    auto reader = platform::LineReader::open(source);
    if (!reader) return result;
    auto out = platform::AtomicFile::create(target);
    if (!out) {
        result.status = RetimingFileStatus::CannotWrite;
        return result;
    }
    std::string line;
    // The buffer is cleared for each line, since the loop writes everything it holds.
    std::vector<std::string> lines;
    while (reader->next(line)) {
        // Every line read counts, left out or not, and the count is that line's number.
        ++result.lines_read;
        lines.clear();
        if (const auto problem = retime_into(edition, result.lines_read, line, main_airport,
                                             time_on_ground, random, lines, result.kept)) {
            result.left_out.push_back(left_out_plan(result.lines_read, line, *problem));
            continue;
        }
        for (const auto& l : lines) out->line(l);
    }
    // A failed commit reports CannotWrite even when lines were produced.
    result.status = out->commit() ? RetimingFileStatus::Written : RetimingFileStatus::CannotWrite;
    return result;
}

}  // namespace generator
