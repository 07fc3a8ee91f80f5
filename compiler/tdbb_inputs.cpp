/*
 * Parses the builder's input text: airport record lines, aircraft type lines, and schedules made
 * of an identity line followed by leg lines in braces. Each line parser splits on commas, trims
 * the fields, and returns either a value or an error text that quotes the bad field.
 * AirportDatabaseParser takes lines one at a time, keeping only whether it is inside a brace block
 * and the line count, and gathers airports and problems until finish hands them over.
 * parse_schedules walks the lines with one index shared by its skip helpers, so a broken schedule
 * is dropped whole and parsing resumes after its closing brace.
 */
#include "compiler/tdbb_inputs.h"

#include <cmath>

#include "platform/text_helpers.h"

namespace compiler {

namespace {

// The fixed fields are counted from the end of the line, which leaves the title free to hold
// commas.
constexpr size_t kAircraftTypeFixedFields = 12;  // cruise speed and the eleven after it

bool is_blank(std::string_view line) {
    return platform::trim_blanks_and_tabs(line).empty();
}

// "0320" gives 3*60+20 = 200 minutes; "2400" and "0960" fail the ranges; surrounding blanks are
// trimmed first.
std::optional<int> parse_four_digit_time(std::string_view text) {
    text = platform::trim_blanks_and_tabs(text);
    if (text.size() != 4) return std::nullopt;
    auto hours = parse_whole(text.substr(0, 2), 0, 23);
    auto minutes = parse_whole(text.substr(2), 0, 59);
    if (!hours || !minutes) return std::nullopt;
    return static_cast<int>(*hours * 60 + *minutes);
}

Parsed<PlanInput> parse_identity(std::string_view line) {
    using Result = Parsed<PlanInput>;
    if (platform::has_control_character(line)) return Result::fail("control character in the line");
    const auto f = platform::split(line, ',');
    if (f.size() != 5) return Result::fail("expected 5 fields, found " + std::to_string(f.size()));
    PlanInput plan;
    plan.aircraft = std::string(platform::trim_blanks_and_tabs(f[0]));
    plan.registration = std::string(platform::trim_blanks_and_tabs(f[1]));
    if (plan.aircraft.empty()) return Result::fail("no aircraft");
    auto percent = parse_whole(f[2], 0, 100);
    if (!percent) return Result::fail("bad percentage '" + std::string(f[2]) + "'");
    plan.percent = static_cast<int>(*percent);
    // ONE_DAY is the only accepted period, in any letter case.
    if (platform::ascii_upper(platform::trim_blanks_and_tabs(f[3])) != "ONE_DAY") {
        return Result::fail("unsupported period '" + std::string(f[3]) + "'");
    }
    const std::string rules = platform::ascii_upper(platform::trim_blanks_and_tabs(f[4]));
    if (rules != "IFR" && rules != "VFR") {
        return Result::fail("bad flight rules '" + std::string(f[4]) + "'");
    }
    plan.rules = rules == "IFR" ? FlightRules::Ifr : FlightRules::Vfr;
    return Result::ok(std::move(plan));
}

Parsed<LegInput> parse_leg(std::string_view line) {
    using Result = Parsed<LegInput>;
    if (platform::has_control_character(line)) return Result::fail("control character in the line");
    const auto f = platform::split(line, ',');
    if (f.size() != 4) return Result::fail("expected 4 fields, found " + std::to_string(f.size()));
    LegInput leg;
    auto departure = parse_four_digit_time(f[0]);
    if (!departure) return Result::fail("bad departure time '" + std::string(f[0]) + "'");
    leg.departure = *departure;
    leg.destination = std::string(platform::trim_blanks_and_tabs(f[1]));
    if (leg.destination.empty()) return Result::fail("no destination");
    auto level = parse_whole(f[2], 0, 999);
    if (!level) return Result::fail("bad flight level '" + std::string(f[2]) + "'");
    leg.flight_level = static_cast<int>(*level);
    auto number = parse_whole(f[3], 0, 999'999'999);
    if (!number) return Result::fail("bad flight number '" + std::string(f[3]) + "'");
    leg.flight_number = static_cast<std::uint32_t>(*number);
    return Result::ok(std::move(leg));
}

}  // namespace

Parsed<Airport> parse_airport_record(std::string_view line) {
    using Result = Parsed<Airport>;
    if (platform::has_control_character(line)) return Result::fail("control character in the line");
    const auto f = platform::split(line, ',');
    // The code plus the last three fields are needed; fields between them are ignored. For the
    // EDDF example n is 7, so latitude, longitude and elevation are fields 4, 5 and 6.
    if (f.size() < 4) return Result::fail("expected at least 4 fields");
    Airport a;
    a.code = std::string(platform::trim_blanks_and_tabs(f[0]));
    if (a.code.empty()) return Result::fail("no airport code");
    const size_t n = f.size();
    auto lat = parse_coordinate(f[n - 3], Axis::Latitude);
    if (!lat) return Result::fail("bad latitude '" + std::string(f[n - 3]) + "'");
    auto lon = parse_coordinate(f[n - 2], Axis::Longitude);
    if (!lon) return Result::fail("bad longitude '" + std::string(f[n - 2]) + "'");
    auto elevation = parse_number(f[n - 1]);
    // Elevations beyond 100,000 feet either way are refused; the rest are rounded to the nearest
    // foot.
    if (!elevation || std::fabs(*elevation) > 100'000) {
        return Result::fail("bad elevation '" + std::string(f[n - 1]) + "'");
    }
    a.latitude = *lat;
    a.longitude = *lon;
    a.elevation_feet = static_cast<std::int32_t>(std::lround(*elevation));
    return Result::ok(std::move(a));
}

Parsed<Aircraft> parse_aircraft_type(std::string_view line) {
    using Result = Parsed<Aircraft>;
    if (platform::has_control_character(line)) return Result::fail("control character in the line");
    const auto f = platform::split(line, ',');
    // Fourteen is the id, at least one title field, and the twelve fixed fields.
    if (f.size() < 2 + kAircraftTypeFixedFields) {
        return Result::fail("expected 14 fields, found " + std::to_string(f.size()));
    }
    Aircraft a;
    a.id = std::string(platform::trim_blanks_and_tabs(f[0]));
    if (a.id.empty()) return Result::fail("no aircraft id");
    // With 14 fields the speed sits at index 2; a title "Airliner, Blue" splits into two fields,
    // giving 15 fields and index 3.
    const size_t speed_at = f.size() - kAircraftTypeFixedFields;
    // The title runs from the second field up to the cruise speed, commas included.
    const size_t title_begin = static_cast<size_t>(f[1].data() - line.data());
    // The title is cut out of the line by the offsets of the field views within it, and the -1
    // drops the comma before the speed.
    const size_t title_end = static_cast<size_t>(f[speed_at].data() - line.data()) - 1;
    a.title = std::string(line.substr(title_begin, title_end - title_begin));
    auto speed = parse_whole(f[speed_at], 0, 65535);
    if (!speed) return Result::fail("bad cruise speed '" + std::string(f[speed_at]) + "'");
    a.cruise_knots = static_cast<std::uint16_t>(*speed);
    return Result::ok(std::move(a));
}

void AirportDatabaseParser::line(std::string_view text) {
    // Every line is counted, blank and block lines included, so problem numbers match the file.
    ++number_;
    const std::string_view line = platform::trim_blanks_and_tabs(text);
    // Inside a block only a lone "}" matters; stray "{" lines and malformed lines there are passed
    // over without a problem.
    if (in_block_) {
        if (line == "}") in_block_ = false;
        return;
    }
    if (line.empty()) return;
    if (line == "{") {
        in_block_ = true;
    } else if (line == "}") {
        out_.problems.push_back({number_, "'}' without '{'"});
    } else if (auto airport = parse_airport_record(line); airport.value) {
        out_.airports.push_back(std::move(*airport.value));
    } else {
        out_.problems.push_back({number_, airport.error});
    }
}

AirportDatabase AirportDatabaseParser::finish() {
    // An unclosed block is reported at the number of the last line fed.
    if (in_block_) out_.problems.push_back({number_, "'{' not closed at the end of the file"});
    in_block_ = false;
    return std::move(out_);
}

AirportDatabase parse_airport_database(const std::vector<std::string>& lines) {
    AirportDatabaseParser parser;
    for (const std::string& line : lines) parser.line(line);
    return parser.finish();
}

Schedules parse_schedules(const std::vector<std::string>& lines) {
    Schedules out;
    size_t i = 0;
    const auto skip_blank = [&] {
        while (i < lines.size() && is_blank(lines[i])) ++i;
    };
    // Drops the rest of a broken schedule: everything up to its closing brace.
    const auto skip_block = [&] {
        while (i < lines.size() && platform::trim_blanks_and_tabs(lines[i]) != "}") ++i;
        // This steps past the "}" itself; when no brace was found, the index is already at the
        // end.
        if (i < lines.size()) ++i;
    };
    for (;;) {
        skip_blank();
        if (i >= lines.size()) break;
        const size_t header_line = i + 1;
        const std::string_view header = platform::trim_blanks_and_tabs(lines[i]);
        // A stray "{" drops everything up to its "}", while a stray "}" costs only its own line.
        if (header == "{" || header == "}") {
            out.problems.push_back(
                {header_line, "'" + std::string(header) + "' without a schedule line before it"});
            if (header == "{")
                skip_block();
            else
                ++i;
            continue;
        }
        auto identity = parse_identity(header);
        ++i;
        skip_blank();
        // Without a following "{", the header is reported and the loop takes the current line as
        // the next header, since `i` is already past the old one.
        if (i >= lines.size() || platform::trim_blanks_and_tabs(lines[i]) != "{") {
            out.problems.push_back({header_line, "schedule line not followed by '{'"});
            continue;
        }
        ++i;
        // A bad identity with its "{" drops the whole block, reported at the identity line.
        if (!identity.value) {
            out.problems.push_back({header_line, identity.error});
            skip_block();
            continue;
        }
        Schedule schedule{header_line, std::move(*identity.value)};
        bool closed = false;
        bool broken = false;
        while (i < lines.size()) {
            const std::string_view line = platform::trim_blanks_and_tabs(lines[i]);
            if (line == "}") {
                closed = true;
                ++i;
                break;
            }
            if (!line.empty()) {
                auto leg = parse_leg(line);
                // A bad leg is reported at its own line and drops the rest of its block; `closed`
                // is set so no second "not closed" problem follows, and `broken` keeps the
                // schedule out.
                if (!leg.value) {
                    out.problems.push_back({i + 1, leg.error});
                    broken = true;
                    skip_block();
                    closed = true;
                    break;
                }
                schedule.plan.legs.push_back(std::move(*leg.value));
            }
            ++i;
        }
        if (broken) continue;
        // Reaching the end without "}" drops the schedule, reported at its identity line.
        if (!closed) {
            out.problems.push_back({header_line, "schedule not closed with '}'"});
        } else if (schedule.plan.legs.empty()) {
            out.problems.push_back({header_line, "schedule without legs"});
        } else {
            out.schedules.push_back(std::move(schedule));
        }
    }
    return out;
}

}  // namespace compiler
