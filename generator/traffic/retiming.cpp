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
    std::array<size_t, 13> commas{};
    size_t from = 0;
    for (size_t& at : commas) {
        at = line.find(',', from);
        if (at == std::string_view::npos) return std::nullopt;
        from = at + 1;
    }
    return commas;
}

std::string_view between(std::string_view line, size_t open, size_t close) {
    return line.substr(open + 1, close - open - 1);
}

// A read-back line's comma positions and its first leg (departure in field 6, arrival in
// field 7) re-timed.
struct ReadBack {
    std::array<size_t, 13> commas;
    LegTimes times;
};
std::optional<ReadBack> read_back(std::string_view line, int time_on_ground) {
    const auto commas = first_commas(line);
    if (!commas) return std::nullopt;
    const auto& c = *commas;
    const auto times = retime(between(line, c[4], c[5]), between(line, c[5], c[6]), time_on_ground);
    if (!times) return std::nullopt;
    return ReadBack{c, *times};
}

// Minutes from the first leg's departure to its arrival, an arrival after midnight included.
long long flight_duration(std::string_view departure, std::string_view arrival) {
    const long long minutes = *clock_to_minutes(arrival) - *clock_to_minutes(departure);
    return (minutes % 1440 + 1440) % 1440;
}

}  // namespace

std::optional<LeftOutReason> retiming_problem(std::string_view line, int time_on_ground) {
    const auto read = read_back(line, time_on_ground);
    if (!read) return LeftOutReason::Unreadable;
    const auto& c = read->commas;
    if (platform::trim_blanks(between(line, c[5], c[6])) == kUntimedArrival &&
        platform::trim_blanks(between(line, c[11], c[12])) == kUntimedArrival) {
        return LeftOutReason::Untimed;
    }
    const long long duration =
        flight_duration(between(line, c[4], c[5]), between(line, c[5], c[6]));
    if (2 * duration + time_on_ground > 1440) return LeftOutReason::TooLong;
    return std::nullopt;
}

std::optional<std::string> retimed_line(std::string_view line, std::string_view main_airport,
                                        int time_on_ground) {
    const auto read = read_back(line, time_on_ground);
    if (!read) return std::nullopt;
    const auto& commas = read->commas;
    const LegTimes& times = read->times;
    // Fields 8 to 11 run up to the comma behind the main airport, written there trimmed.
    const std::string_view main = platform::trim_blanks(main_airport);
    const size_t main_at = line.find(main, commas[6]);
    if (main_at == std::string_view::npos) return std::nullopt;
    const size_t main_end = line.find(',', main_at + main.size());
    if (main_end == std::string_view::npos) return std::nullopt;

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

std::optional<std::vector<std::string>> schedule_entry(std::string_view line,
                                                       std::string_view main_airport,
                                                       int time_on_ground, RandomSource& random) {
    const auto read = read_back(line, time_on_ground);
    if (!read) return std::nullopt;
    const auto& commas = read->commas;
    const LegTimes& times = read->times;

    std::string identity;
    for (const char c : line.substr(0, commas[1])) {
        if (c != '#') identity += c;
    }
    const int first_flight = random_upto(random, 16383);
    const int second_flight = random_upto(random, 16383);
    const std::string_view partner = line.substr(line.rfind(',') + 1);
    std::vector<std::string> entry;
    entry.push_back(identity + ",50,ONE_DAY,IFR");
    entry.emplace_back("{");
    entry.push_back(four_digit_time(minutes_to_clock(times.d1)) + "," +
                    std::string(platform::trim_blanks(main_airport)) + ",250," +
                    std::to_string(first_flight));
    entry.push_back(four_digit_time(minutes_to_clock(times.d2)) + "," + std::string(partner) +
                    ",260," + std::to_string(second_flight));
    entry.emplace_back("}");
    entry.emplace_back("");
    return entry;
}

namespace {

// Re-times one read-back line into `out`; the reason when it is left out.
std::optional<LeftOutReason> retime_into(EditionKind edition, std::string_view line,
                                         std::string_view main_airport, int time_on_ground,
                                         RandomSource& random, std::vector<std::string>& out) {
    if (auto problem = retiming_problem(line, time_on_ground)) return problem;
    if (edition == EditionKind::Fs2004) {
        auto retimed = retimed_line(line, main_airport, time_on_ground);
        if (!retimed) return LeftOutReason::Unreadable;
        out.push_back(std::move(*retimed));
        return std::nullopt;
    }
    auto entry = schedule_entry(line, main_airport, time_on_ground, random);
    if (!entry) return LeftOutReason::Unreadable;
    for (auto& l : *entry) out.push_back(std::move(l));
    return std::nullopt;
}

RetimedPlan kept_plan(size_t number, std::string_view line) {
    return {number, std::string(line),
            std::string(platform::trim_blanks(line.substr(0, line.find(',')))),
            std::string(platform::trim_blanks(line.substr(line.rfind(',') + 1)))};
}

}  // namespace

RetimingResult retime_flight_plans(EditionKind edition, const std::vector<std::string>& read_back,
                                   std::string_view main_airport, int time_on_ground,
                                   RandomSource& random) {
    RetimingResult result;
    for (size_t i = 0; i < read_back.size(); ++i) {
        if (const auto problem = retime_into(edition, read_back[i], main_airport, time_on_ground,
                                             random, result.lines)) {
            result.left_out.push_back({i + 1, read_back[i], *problem, {}});
        } else {
            result.kept.push_back(kept_plan(i + 1, read_back[i]));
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
    std::vector<std::string> lines;
    while (reader->next(line)) {
        ++result.lines_read;
        lines.clear();
        if (const auto problem =
                retime_into(edition, line, main_airport, time_on_ground, random, lines)) {
            result.left_out.push_back({result.lines_read, line, *problem, {}});
            continue;
        }
        result.kept.push_back(kept_plan(result.lines_read, line));
        for (const auto& l : lines) out->line(l);
    }
    result.status = out->commit() ? RetimingFileStatus::Written : RetimingFileStatus::CannotWrite;
    return result;
}

}  // namespace generator
