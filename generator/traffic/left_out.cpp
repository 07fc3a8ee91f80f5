/*
 * Turns the plans a generation left out into causes and plain-language explanations, then groups
 * them for the "Left out" table and the batch report lines. explain splits each plan line on
 * commas, taking the partner from the last field and the aircraft from the first, and looks up its
 * title and cruise speed in PlanFacts. For untimed plans it works out a flight time from the
 * great-circle distance between the airports' positions and that speed. left_out_rows and
 * left_out_lines read the cause, explanation and flight time, so explain_left_out must run on the
 * summary's plans first. Partners are compared by their upper-case form.
 */
#include "generator/traffic/left_out.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "generator/traffic/clock_text.h"
#include "generator/traffic/retiming.h"
#include "platform/great_circle.h"
#include "platform/text_helpers.h"

namespace generator {

namespace {

constexpr std::string_view kNoPlanDrawn = "no flight plan was drawn for it";

// One coordinate of an airport-list line: a hemisphere letter, whole degrees, "*", minutes and
// "'" ("N50* 1.98'").
std::optional<double> coordinate(std::string_view field, char positive, char negative) {
    field = platform::trim_blanks(field);
    // At least four characters are needed: a hemisphere letter, a digit, "*" and the closing "'";
    // anything shorter or missing those ends is refused.
    if (field.size() < 4 || (field.front() != positive && field.front() != negative) ||
        field.back() != '\'')
        return std::nullopt;
    const double sign = field.front() == positive ? 1.0 : -1.0;
    // Drops the hemisphere letter and the closing quote, so "N50* 1.98'" becomes "50* 1.98".
    field = field.substr(1, field.size() - 2);
    const size_t star = field.find('*');
    if (star == std::string_view::npos) return std::nullopt;
    int degrees = 0;
    const std::string_view whole = field.substr(0, star);
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), degrees);
    // The degrees must fill the whole text before "*"; a blank or a stray character there refuses
    // the coordinate.
    if (error != std::errc() || end != whole.data() + whole.size()) return std::nullopt;
    const std::string_view rest = platform::trim_blanks(field.substr(star + 1));
    double minutes = -1;
    const auto read = std::from_chars(rest.data(), rest.data() + rest.size(), minutes);
    // The test !(minutes >= 0) also refuses a NaN, which from_chars can read. Minutes must lie in
    // [0, 60).
    if (read.ec != std::errc() || read.ptr != rest.data() + rest.size() || !(minutes >= 0) ||
        minutes >= 60)
        return std::nullopt;
    // For "N50* 1.98'": 50 + 1.98 / 60 = 50.033. Degrees are not range-checked here;
    // airport_position does that.
    return sign * (degrees + minutes / 60.0);
}

// The first leg's time as the compiler worked it out (fields 6 and 7 of the read-back line).
std::optional<int> compiler_minutes(const std::vector<std::string_view>& fields) {
    if (fields.size() < 7) return std::nullopt;
    const auto departure = clock_to_minutes(fields[5]);
    const auto arrival = clock_to_minutes(fields[6]);
    if (!departure || !arrival) return std::nullopt;
    // The double modulo keeps a flight past midnight positive. With a day of 1440 minutes,
    // departure 23:30 (1410) and arrival 01:15 (75) give (75 - 1410) % 1440 = -1335, then +1440 =
    // 105 minutes.
    return static_cast<int>(((*arrival - *departure) % kMinutesPerDay + kMinutesPerDay) %
                            kMinutesPerDay);
}

// A flight's time from the distance and the cruise speed; nothing when either is unknown.
std::optional<int> worked_out_minutes(const PlanFacts& facts, const std::string& partner,
                                      long long speed) {
    const auto from = facts.positions.find(partner);
    const auto to = facts.positions.find(facts.main_airport);
    // A speed of -1 from an unknown aircraft and a speed of 0 both give no time.
    if (speed <= 0 || from == facts.positions.end() || to == facts.positions.end())
        return std::nullopt;
    // Minutes are 60 × distance / speed. For example, 1000 nm at 500 gives 120.
    const double minutes =
        60.0 * distance_nm(from->second, to->second) / static_cast<double>(speed);
    // The clamp keeps the value within int range before conversion, even when the speed is tiny.
    return static_cast<int>(std::lround(std::min(minutes, 1.0e6)));
}

// "about 26 hours"; under an hour and a half, "about 1 hour".
std::string about_hours(int minutes) {
    // Rounds to the nearest hour, with at least 1. So 89 minutes (1.48) gives 1, 90 gives 2, and
    // 20 gives 1.
    const long hours = std::max(1L, std::lround(minutes / 60.0));
    return "about " + std::to_string(hours) + (hours == 1 ? " hour" : " hours");
}

std::string explanation_of(const LeftOutPlan& plan, const PlanFacts& facts) {
    switch (plan.cause) {
        case LeftOutCause::TooFar:
            return "the flight from " + plan.partner + " would take " +
                   about_hours(plan.flight_minutes);
        case LeftOutCause::NoRoundTrip:
            return "the flight from " + plan.partner + " would take " +
                   about_hours(plan.flight_minutes) + ": there and back with " +
                   std::to_string(facts.time_on_ground) +
                   " minutes on the ground is more than a day";
        case LeftOutCause::NoCruiseSpeed:
            return "the aircraft has no cruise speed in its aircraft.cfg";
        case LeftOutCause::CompilerSkipped:
            return "the compiler skipped the line: " + plan.why;
        case LeftOutCause::InstallSkipped:
            return (facts.database_builder_installs ? "the traffic database builder skipped it: "
                                                    : "the compiler's second run skipped it: ") +
                   plan.why;
        case LeftOutCause::NotTimed:
            return "the compiler gave it no flight time";
        case LeftOutCause::Unreadable:
            return "the compiler gave the line back in a form that cannot be read";
    }
    // Reached only for a cause value outside the enumerators.
    return {};
}

void explain(LeftOutPlan& plan, const PlanFacts& facts) {
    const std::vector<std::string_view> fields = platform::split(plan.plan, ',');
    // A line without a comma has no partner.
    plan.partner = fields.size() > 1 ? std::string(platform::trim_blanks(fields.back())) : "";
    const int number = aircraft_number(fields.front());
    const size_t index = static_cast<size_t>(number) - 1;
    // Since number is at least 1 here, index stays valid; a zero or negative number would
    // otherwise wrap to a huge index.
    const bool known = number >= 1 && index < facts.aircraft_titles.size();
    plan.aircraft = known ? facts.aircraft_titles[index] : "";
    // An aircraft with no known speed gets -1. That is not the 0 that makes NoCruiseSpeed, so such
    // a plan falls through to the later tests.
    const long long speed =
        number >= 1 && index < facts.aircraft_speeds.size() ? facts.aircraft_speeds[index] : -1;
    // Reset so a plan explained twice does not keep an earlier flight time.
    plan.flight_minutes = -1;

    switch (plan.reason) {
        case LeftOutReason::Unreadable:
            plan.cause = LeftOutCause::Unreadable;
            break;
        case LeftOutReason::CompilerLog:
            plan.cause = LeftOutCause::InstallSkipped;
            break;
        case LeftOutReason::TooLong:
            // The compiler's own time.
            plan.cause = LeftOutCause::NoRoundTrip;
            plan.flight_minutes = compiler_minutes(fields).value_or(-1);
            break;
        case LeftOutReason::Untimed: {
            const auto worked_out = worked_out_minutes(facts, plan.partner, speed);
            // Only an exact 0 counts as "no cruise speed".
            if (speed == 0) {
                plan.cause = LeftOutCause::NoCruiseSpeed;
            } else if (worked_out && *worked_out >= kMinutesPerDay) {
                plan.cause = LeftOutCause::TooFar;
                plan.flight_minutes = *worked_out;
            } else if (worked_out && 2 * *worked_out + facts.time_on_ground > kMinutesPerDay) {
                // It could not be flown in a day whatever the compiler said.
                plan.cause = LeftOutCause::NoRoundTrip;
                plan.flight_minutes = *worked_out;
            } else if (!plan.why.empty()) {
                // The compiler's log named a reason and the distance does not explain the plan, so
                // that reason is shown.
                plan.cause = LeftOutCause::CompilerSkipped;
            } else {
                plan.cause = LeftOutCause::NotTimed;
            }
            break;
        }
    }
    // A compiler-timed flight of a day or more, such as 1500 minutes, reads better as "too far"
    // than as "no round trip".
    if (plan.cause == LeftOutCause::NoRoundTrip && plan.flight_minutes >= kMinutesPerDay)
        plan.cause = LeftOutCause::TooFar;
    // Comes last because the text reads the cause and flight time set above.
    plan.explanation = explanation_of(plan, facts);
}

// The batch line's words for a cause, with the program's own words for skipped lines.
std::string cause_phrase(const LeftOutPlan& plan) {
    switch (plan.cause) {
        case LeftOutCause::TooFar:
            return "too far for a day's flight";
        case LeftOutCause::NoRoundTrip:
            return "too far to fly there and back in a day with the time on ground";
        case LeftOutCause::NoCruiseSpeed:
            return "flown by an aircraft without a cruise speed in its aircraft.cfg";
        case LeftOutCause::CompilerSkipped:
            return "skipped by the compiler (" + plan.why + ")";
        case LeftOutCause::InstallSkipped:
            // Picks the program from the explanation's opening words, so explain must already have
            // run. Each distinct reason in why makes its own phrase, and so its own batch line.
            return std::string(plan.explanation.starts_with("the traffic database builder")
                                   ? "skipped by the traffic database builder ("
                                   : "skipped by the compiler's second run (") +
                   plan.why + ")";
        case LeftOutCause::NotTimed:
            return "given no flight time by the compiler";
        case LeftOutCause::Unreadable:
            return "given back by the compiler in a form that cannot be read";
    }
    return {};
}

}  // namespace

std::optional<AirportPosition> airport_position(std::string_view airport_line) {
    // Field 0 is the code, and fields past the longitude (such as the elevation) are ignored.
    const std::vector<std::string_view> fields = platform::split(airport_line, ',');
    if (fields.size() < 3) return std::nullopt;
    const auto latitude = coordinate(fields[1], 'N', 'S');
    const auto longitude = coordinate(fields[2], 'E', 'W');
    // Out-of-range degrees, like "N95* 0'", are refused here, since coordinate does not check
    // them.
    if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180)
        return std::nullopt;
    return AirportPosition{*latitude, *longitude};
}

double distance_nm(const AirportPosition& from, const AirportPosition& to) {
    return platform::great_circle_nm(from.latitude, from.longitude, to.latitude, to.longitude);
}

void explain_left_out(std::vector<LeftOutPlan>& plans, const PlanFacts& facts) {
    for (LeftOutPlan& plan : plans) explain(plan, facts);
}

std::vector<std::string> partners_without_flight(const std::vector<std::string>& partners,
                                                 const std::vector<DayPlan>& installed) {
    std::set<std::string> flown;
    // Upper-case keys make "eddf" and "EDDF" the same partner.
    for (const DayPlan& plan : installed) flown.insert(platform::ascii_upper(plan.partner));
    std::vector<std::string> out;
    std::set<std::string> named;
    for (const std::string& partner : partners) {
        const std::string key = platform::ascii_upper(partner);
        // Keeps only the first spelling of a partner listed twice.
        if (flown.count(key) == 0 && named.insert(key).second) out.push_back(partner);
    }
    return out;
}

std::vector<LeftOutRow> left_out_rows(const GenerationSummary& summary) {
    std::vector<LeftOutRow> rows;
    // Maps each partner, aircraft and explanation to its row index, so rows start in the order
    // they were first seen.
    std::map<std::tuple<std::string, std::string, std::string>, size_t> at;
    for (const LeftOutPlan& plan : summary.left_out) {
        const auto key = std::make_tuple(plan.partner, plan.aircraft, plan.explanation);
        const auto [found, added] = at.emplace(key, rows.size());
        if (added) rows.push_back({plan.partner, plan.aircraft, plan.explanation, 0});
        ++rows[found->second].plans;
    }
    // Rows with more plans come first, and ties go by partner. Being stable, rows of the same
    // partner keep their first-seen order.
    std::stable_sort(rows.begin(), rows.end(), [](const LeftOutRow& a, const LeftOutRow& b) {
        return a.plans != b.plans ? a.plans > b.plans : a.partner < b.partner;
    });
    std::set<std::string> named;
    for (const LeftOutRow& row : rows) named.insert(platform::ascii_upper(row.partner));
    for (const std::string& partner : summary.partners_without_flight) {
        // Adds partners that no row names yet, compared case-insensitively, as rows with 0 plans.
        if (named.insert(platform::ascii_upper(partner)).second)
            rows.push_back({partner, "", std::string(kNoPlanDrawn), 0});
    }
    return rows;
}

std::vector<std::string> day_partners_without_flight(const TrafficDay& day) {
    std::vector<std::string> partners;
    for (const LeftOutRow& row : day.left_out) partners.push_back(row.partner);
    return partners_without_flight(partners, day.plans);
}

std::vector<std::string> left_out_lines(const GenerationSummary& summary, size_t most_named) {
    struct Concern {
        std::string name;
        int shortest = -1;  // flight minutes, when known
        int longest = -1;
    };
    struct Group {
        std::string phrase;
        int plans = 0;
        std::vector<Concern> concerns;
    };
    std::vector<Group> groups;
    // Groups start in first-seen order; each phrase is found by a linear search.
    for (const LeftOutPlan& plan : summary.left_out) {
        const std::string phrase = cause_phrase(plan);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.phrase == phrase; });
        if (group == groups.end()) group = groups.insert(groups.end(), Group{phrase, 0, {}});
        ++group->plans;
        // A missing cruise speed belongs to the aircraft, so that group names aircraft; every
        // other group names partners.
        const std::string& name =
            plan.cause == LeftOutCause::NoCruiseSpeed ? plan.aircraft : plan.partner;
        // Such plans are counted in the group but name nothing.
        if (name.empty() || plan.cause == LeftOutCause::Unreadable) continue;
        auto concern = std::find_if(group->concerns.begin(), group->concerns.end(),
                                    [&](const Concern& c) { return c.name == name; });
        if (concern == group->concerns.end())
            concern = group->concerns.insert(group->concerns.end(), Concern{name});
        // A concern with no known flight time is named without hours.
        if (plan.flight_minutes < 0) continue;
        concern->shortest = concern->shortest < 0
                                ? plan.flight_minutes
                                : std::min(concern->shortest, plan.flight_minutes);
        // Since longest starts at -1, the first known time always replaces it.
        concern->longest = std::max(concern->longest, plan.flight_minutes);
    }
    // Only the count orders groups; ties keep first-seen order.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.plans > b.plans; });
    std::vector<std::string> lines;
    for (const Group& group : groups) {
        std::string line = std::to_string(group.plans) + " " + group.phrase;
        const char* separator = " - ";
        size_t named = 0;
        for (const Concern& concern : group.concerns) {
            // The check fires on the concern after the last one allowed. With most_named 2 and 5
            // concerns, two are named, then "and 3 more".
            if (most_named != 0 && named++ == most_named) {
                line += " and " + std::to_string(group.concerns.size() - most_named) + " more";
                break;
            }
            line += separator + concern.name;
            separator = ", ";
            if (concern.shortest < 0) continue;
            // Rounds as about_hours does. For example, 80 and 1600 minutes give "about 1 to 27
            // hours".
            const long low = std::max(1L, std::lround(concern.shortest / 60.0));
            const long high = std::max(1L, std::lround(concern.longest / 60.0));
            line += " (about " + std::to_string(low) +
                    (low == high ? "" : " to " + std::to_string(high)) +
                    (high == 1 ? " hour)" : " hours)");
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace generator
