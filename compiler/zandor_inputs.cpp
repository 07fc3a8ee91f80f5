/*
 * Turns single lines of zandor's airports, aircraft and flight-plan files into records. Each
 * parser returns Parsed ok with the record, or fail with a message naming the first bad field.
 * Each parser first rejects control characters, then splits on commas and trims blanks and tabs
 * from the fields it reads as text. A flight-plan line also keeps its raw fields and the index of
 * each leg's arrival field. retimed_line uses these to rebuild the line, replacing only the
 * arrivals the input left to be worked out.
 */
#include "compiler/zandor_inputs.h"

#include <cmath>

#include "platform/text_helpers.h"

namespace compiler {

namespace {

// A plan line is five plan fields followed by whole legs of six fields each; 17 fields is 5 + 2 ×
// 6, two legs.
constexpr size_t kPlanFields = 5;
constexpr size_t kLegFields = 6;

// Values whose magnitude is over 100000 are rejected before rounding, so the lround result always
// fits the int32 cast; 433.6 gives 434.
std::optional<std::int32_t> parse_elevation(std::string_view text) {
    auto value = parse_number(text);
    if (!value || std::fabs(*value) > 100'000) return std::nullopt;
    return static_cast<std::int32_t>(std::lround(*value));
}

// The blanks are trimmed before a trailing '%' is dropped, so "50%" gives 50; parse_whole is given
// the bounds 0 and 100.
std::optional<int> parse_percent(std::string_view text) {
    text = platform::trim_blanks_and_tabs(text);
    if (text.ends_with('%')) text.remove_suffix(1);
    auto v = parse_whole(text, 0, 100);
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
}

// Case-insensitive after trimming, so " ifr " gives Ifr; any other word fails.
std::optional<FlightRules> parse_rules(std::string_view text) {
    const std::string u = platform::ascii_upper(platform::trim_blanks_and_tabs(text));
    if (u == "IFR") return FlightRules::Ifr;
    if (u == "VFR") return FlightRules::Vfr;
    return std::nullopt;
}

}  // namespace

// The record's coordinates and elevation are assigned only after all three fields have parsed, so
// no failure path fills part of the record.
Parsed<Airport> parse_airport_list_line(std::string_view line) {
    if (platform::has_control_character(line))
        return Parsed<Airport>::fail("control character in the line");
    // The split is cut at every comma, so a comma inside a field changes the count and fails the
    // line.
    const auto f = platform::split(line, ',');
    if (f.size() != 4)
        return Parsed<Airport>::fail("expected 4 fields, found " + std::to_string(f.size()));
    Airport a;
    a.code = std::string(platform::trim_blanks_and_tabs(f[0]));
    if (a.code.empty()) return Parsed<Airport>::fail("no airport code");
    auto lat = parse_coordinate(f[1], Axis::Latitude);
    if (!lat) return Parsed<Airport>::fail("bad latitude '" + std::string(f[1]) + "'");
    auto lon = parse_coordinate(f[2], Axis::Longitude);
    if (!lon) return Parsed<Airport>::fail("bad longitude '" + std::string(f[2]) + "'");
    auto elevation = parse_elevation(f[3]);
    if (!elevation) return Parsed<Airport>::fail("bad elevation '" + std::string(f[3]) + "'");
    a.latitude = *lat;
    a.longitude = *lon;
    a.elevation_feet = *elevation;
    return Parsed<Airport>::ok(std::move(a));
}

// Only the first two commas are looked for, so the title may itself hold commas:
// AC#2,171,"Airliner, Blue" gives the title Airliner, Blue.
Parsed<Aircraft> parse_aircraft_line(std::string_view line) {
    if (platform::has_control_character(line))
        return Parsed<Aircraft>::fail("control character in the line");
    const size_t first = line.find(',');
    // When there is no first comma, second stays npos, so the one check below covers lines with
    // zero or one comma.
    const size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
    if (second == std::string_view::npos) return Parsed<Aircraft>::fail("expected 3 fields");
    Aircraft a;
    a.id = std::string(platform::trim_blanks_and_tabs(line.substr(0, first)));
    if (a.id.empty()) return Parsed<Aircraft>::fail("no aircraft id");
    // The speed text lies between the two commas; the 0..65535 bounds make the uint16_t cast below
    // exact.
    auto speed = parse_whole(line.substr(first + 1, second - first - 1), 0, 65535);
    if (!speed) {
        return Parsed<Aircraft>::fail(
            "bad cruise speed '" + std::string(line.substr(first + 1, second - first - 1)) + "'");
    }
    a.cruise_knots = static_cast<std::uint16_t>(*speed);
    std::string_view title = platform::trim_blanks_and_tabs(line.substr(second + 1));
    // Only a matching pair of outer quotes is removed; a lone quote stays, and an empty title is
    // accepted.
    if (title.size() >= 2 && title.front() == '"' && title.back() == '"') {
        title = title.substr(1, title.size() - 2);
    }
    a.title = std::string(title);
    return Parsed<Aircraft>::ok(std::move(a));
}

Parsed<FlightPlanLine> parse_flight_plan_line(std::string_view line, bool keep_arrivals) {
    using Result = Parsed<FlightPlanLine>;
    if (platform::has_control_character(line)) return Result::fail("control character in the line");
    const auto f = platform::split(line, ',');
    // Requires at least one leg and whole legs only: 11, 17 and 23 fields pass, while 10 or 12
    // fields fail.
    if (f.size() < kPlanFields + kLegFields || (f.size() - kPlanFields) % kLegFields != 0) {
        return Result::fail("wrong number of fields (" + std::to_string(f.size()) + ")");
    }
    FlightPlanLine out;
    PlanInput& plan = out.plan;
    plan.aircraft = std::string(platform::trim_blanks_and_tabs(f[0]));
    plan.registration = std::string(platform::trim_blanks_and_tabs(f[1]));
    if (plan.aircraft.empty()) return Result::fail("no aircraft");
    if (plan.registration.empty()) return Result::fail("no registration");
    auto percent = parse_percent(f[2]);
    if (!percent) return Result::fail("bad percentage '" + std::string(f[2]) + "'");
    plan.percent = *percent;
    // The period is checked case-insensitively but not stored; only 24H and 24HR are accepted.
    const std::string period = platform::ascii_upper(platform::trim_blanks_and_tabs(f[3]));
    if (period != "24H" && period != "24HR") {
        return Result::fail("unsupported period '" + std::string(f[3]) + "'");
    }
    auto rules = parse_rules(f[4]);
    if (!rules) return Result::fail("bad flight rules '" + std::string(f[4]) + "'");
    plan.rules = *rules;

    // base takes the values 5, 11, 17, …; the leg's fourth field (base + 3, the flag) is not read
    // here, but it is kept in fields.
    for (size_t base = kPlanFields; base < f.size(); base += kLegFields) {
        LegInput leg;
        auto departure = parse_clock(f[base]);
        if (!departure) return Result::fail("bad departure time '" + std::string(f[base]) + "'");
        leg.departure = *departure;
        std::string_view arrival_text = platform::trim_blanks_and_tabs(f[base + 1]);
        // A leading '@' marks a given arrival and is stripped before the clock is parsed. A bad
        // arrival text fails the line even when the arrival would not be kept.
        const bool marked = arrival_text.starts_with('@');
        if (marked) arrival_text.remove_prefix(1);
        auto arrival = parse_clock(arrival_text);
        if (!arrival) return Result::fail("bad arrival time '" + std::string(f[base + 1]) + "'");
        // An arrival left empty is one the builder works out, and the one retimed_line later
        // replaces.
        if (marked || keep_arrivals) leg.arrival = *arrival;
        auto level = parse_whole(f[base + 2], 0, 999);
        if (!level) return Result::fail("bad flight level '" + std::string(f[base + 2]) + "'");
        leg.flight_level = static_cast<int>(*level);
        auto number = parse_whole(f[base + 4], 0, 999'999'999);
        if (!number) return Result::fail("bad flight number '" + std::string(f[base + 4]) + "'");
        leg.flight_number = static_cast<std::uint32_t>(*number);
        leg.destination = std::string(platform::trim_blanks_and_tabs(f[base + 5]));
        if (leg.destination.empty()) return Result::fail("no destination");
        plan.legs.push_back(std::move(leg));
        // This list runs parallel to plan.legs: entry i is the index in f of leg i's arrival
        // field.
        out.arrival_fields.push_back(base + 1);
    }
    // The untrimmed fields are stored, so retimed_line reproduces every unchanged field exactly as
    // read.
    out.fields.assign(f.begin(), f.end());
    return Result::ok(std::move(out));
}

// Works on a copy of the raw fields. Up to the shorter of the two lists, it replaces only the
// arrivals of legs without a given arrival, so "@12:30" stays as written. Rejoining with commas
// gives back the original line when nothing was replaced, which run_zandor relies on to decide
// whether to rewrite the file.
std::string retimed_line(const FlightPlanLine& line, const std::vector<int>& arrivals) {
    std::vector<std::string> fields = line.fields;
    for (size_t i = 0; i < line.arrival_fields.size() && i < arrivals.size(); ++i) {
        if (!line.plan.legs[i].arrival) fields[line.arrival_fields[i]] = clock_text(arrivals[i]);
    }
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i != 0) out += ',';
        out += fields[i];
    }
    return out;
}

}  // namespace compiler
