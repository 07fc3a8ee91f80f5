/*
 * Turns a TrafficDay into the day file's text and back, and reads or writes it at a path built
 * from the traffic file's name. day_file_text writes the header and then one tab-separated,
 * CRLF-ended line per value, aircraft and plan. parse_day_file accepts only that shape and reports
 * the first damaged line by its number. read_day_file checks the path and the size before parsing,
 * and puts the path in front of every reason.
 */
#include "generator/traffic/day_file.h"

#include <charconv>
#include <optional>
#include <vector>

#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace generator {

namespace {

// The first line must equal this exactly, or parse_day_file refuses the text as not a day file.
constexpr std::string_view kHeader = "Runvale traffic day 1";
// A day holds at most a few thousand plans; anything much larger is not a day file.
constexpr size_t kMaxDayFileBytes = 16 * 1024 * 1024;
// The latest time a plan field may hold is two days of kMinutesPerDay, less one, so a time may run
// into the following day but not past it.
constexpr long long kLatestTime = 2 * kMinutesPerDay - 1;

std::optional<long long> whole_number(std::string_view text) {
    long long value = 0;
    // from_chars takes no blanks or plus sign, so " 5" and "+5" fail. The end check also refuses
    // "12x", which from_chars alone would read as 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// A field may hold any byte but a tab or a line end.
std::string field(std::string_view text) {
    // Each tab or line end becomes a blank, so a value can never split its line into more fields
    // or lines when it is read back.
    std::string out(text);
    for (char& c : out) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    return out;
}

}  // namespace

std::string day_file_path(std::string_view program_folder, std::string_view traffic_file_name) {
    std::string_view stem = traffic_file_name;
    // Only a trailing ".bgl", in any case, is cut: "Traffic_EDDF.BGL" gives "Traffic_EDDF.day",
    // while "x.txt" gives "x.txt.day".
    if (stem.size() >= 4 && platform::equals_ignore_case(stem.substr(stem.size() - 4), ".bgl"))
        stem.remove_suffix(4);
    return day_file_path_for_shown(program_folder, stem);
}

std::string day_file_path_for_shown(std::string_view program_folder, std::string_view shown_name) {
    return platform::join_path(program_folder, std::string(shown_name) + ".day");
}

std::string day_file_text(const TrafficDay& day) {
    std::string text;
    const auto line = [&text](std::initializer_list<std::string> fields) {
        bool first = true;
        for (const std::string& f : fields) {
            if (!first) text += '\t';
            text += f;
            first = false;
        }
        text += "\r\n";
    };
    text += std::string(kHeader) + "\r\n";
    line({"airport", field(day.main_airport)});
    line({"file", field(day.traffic_file)});
    line({"made", field(day.made)});
    line({"times", std::to_string(day.time_between), std::to_string(day.time_on_ground)});
    for (size_t i = 0; i < day.aircraft.size(); ++i)
        line({"aircraft", std::to_string(i + 1), field(day.aircraft[i])});
    for (const DayPlan& p : day.plans) {
        line({"plan", std::to_string(p.aircraft), field(p.registration), field(p.partner),
              std::to_string(p.times.d1), std::to_string(p.times.a1), std::to_string(p.times.d2),
              std::to_string(p.times.a2)});
    }
    return text;
}

platform::Result<TrafficDay> parse_day_file(std::string_view text) {
    const std::vector<std::string> lines =
        platform::split_lines(text, platform::LineBreaks::CrOrLf);
    // No lines at all, or a first line other than the header, means the text is not a day file.
    if (lines.empty() || lines[0] != kHeader) return platform::Failure{"not a traffic day file"};
    TrafficDay day;
    const auto bad = [](size_t number) {
        return platform::Failure{"line " + std::to_string(number) + " is damaged"};
    };
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> f = platform::split(lines[i], '\t');
        const std::string_view key = f[0];
        if (key == "airport" && f.size() == 2) {
            day.main_airport = f[1];
        } else if (key == "file" && f.size() == 2) {
            day.traffic_file = f[1];
        } else if (key == "made" && f.size() == 2) {
            day.made = f[1];
        } else if (key == "times" && f.size() == 3) {
            const auto between = whole_number(f[1]);
            const auto ground = whole_number(f[2]);
            // between must lie in 1..60 and ground in 0..kMinutesPerDay, so a between of "0" or a
            // negative ground damages the line.
            if (!between || !ground || *between < 1 || *between > 60 || *ground < 0 ||
                *ground > kMinutesPerDay)
                return bad(i + 1);
            day.time_between = static_cast<int>(*between);
            day.time_on_ground = static_cast<int>(*ground);
        } else if (key == "aircraft" && f.size() == 3) {
            // Numbered from 1 in order, so that a plan's number finds its title.
            const auto number = whole_number(f[1]);
            // With two aircraft already read, the next line must carry number 3, so a gap or a
            // repeat ("1" then "1") damages the line.
            if (!number || *number != static_cast<long long>(day.aircraft.size()) + 1)
                return bad(i + 1);
            day.aircraft.emplace_back(f[2]);
        } else if (key == "plan" && f.size() == 8) {
            DayPlan plan;
            const auto number = whole_number(f[1]);
            // Here the plan's aircraft number is only held to 0..99999; it is not compared with
            // the aircraft lines read.
            if (!number || *number < 0 || *number > 99999) return bad(i + 1);
            plan.aircraft = static_cast<int>(*number);
            plan.registration = f[2];
            plan.partner = f[3];
            long long* times[] = {&plan.times.d1, &plan.times.a1, &plan.times.d2, &plan.times.a2};
            for (size_t t = 0; t < 4; ++t) {
                const auto value = whole_number(f[4 + t]);
                // Each of the four times must be a whole number in 0..kLatestTime, and the first
                // bad one damages the whole line.
                if (!value || *value < 0 || *value > kLatestTime) return bad(i + 1);
                *times[t] = *value;
            }
            day.plans.push_back(std::move(plan));
        } else if (!lines[i].empty()) {
            return bad(i + 1);
        }
    }
    return day;
}

bool write_day_file(std::string_view path, const TrafficDay& day) {
    return platform::write_file(path, day_file_text(day));
}

platform::Result<TrafficDay> read_day_file(std::string_view path) {
    if (!platform::is_regular_file(path))
        return platform::Failure{"no day file " + std::string(path)};
    const auto stamp = platform::file_stamp(path);
    // The size limit applies only when a stamp can be taken; without one the file is read whatever
    // its size.
    if (stamp && stamp->size > kMaxDayFileBytes)
        return platform::Failure{std::string(path) + " is too large"};
    const auto text = platform::read_file(path);
    if (!text) return platform::Failure{"cannot read " + std::string(path)};
    auto read = parse_day_file(*text);
    if (!read) return platform::Failure{std::string(path) + ": " + read.message()};
    return read;
}

}  // namespace generator
