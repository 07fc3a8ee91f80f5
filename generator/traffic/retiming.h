// The re-timing pass over the flight-plan file that the first compile run has left: every
// aircraft is moved so that it lands at its slot, stays for the time on ground and flies back.
// FS2004 gets re-timed flight-plan lines, FSX the lines of the schedules file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/editions/edition.h"
#include "generator/traffic/generation_summary.h"
#include "generator/traffic/random_source.h"
#include "generator/traffic/traffic_day.h"

namespace generator {

// The arrival the schedule writes into both legs; a first leg that still holds it after the
// first compile run was not timed by the compiler.
inline constexpr std::string_view kUntimedArrival = "0:00";

// The aircraft's number in a flight plan's first field ("AC#12" gives 12); 0 when it holds no
// digit or too many.
int aircraft_number(std::string_view field);

// Why a read-back line cannot be re-timed: nothing when it can.
//  - Unreadable: fewer than thirteen commas or a first-leg time without a colon (the FS2004
//    re-timing also finds no main airport behind the seventh comma);
//  - Untimed: both legs still hold the arrival the schedule wrote (a real first-leg arrival at
//    midnight comes with a filled-in return leg);
//  - TooLong: two legs and the time on ground last longer than a day, so the aircraft would
//    leave again before it is back.
std::optional<LeftOutReason> retiming_problem(std::string_view line, int time_on_ground);

// FS2004: the line with both legs re-timed and "@" before each arrival time. The main airport
// is searched from the seventh comma on, since the registration may hold the same letters.
std::optional<std::string> retimed_line(std::string_view line, std::string_view main_airport,
                                        int time_on_ground);

// FSX: the six lines of one schedules-file entry; draws the two flight numbers, the first one
// first, only for a line that can be re-timed.
std::optional<std::vector<std::string>> schedule_entry(std::string_view line,
                                                       std::string_view main_airport,
                                                       int time_on_ground, RandomSource& random);

// A plan that went into the re-timed file, with the values read from its line once: its line
// in the read-back file and that line, its aircraft (field 1, blanks trimmed), and the plan of
// the day: the aircraft's number (the digits of field 1), the registration (field 2 as written),
// the partner airport (the last field, blanks trimmed) and both legs as re-timed.
struct RetimedPlan {
    size_t line = 0;
    std::string text;
    std::string aircraft;
    DayPlan plan;
    bool operator==(const RetimedPlan&) const = default;
};

// The output lines for all read-back lines of the edition, the plans written and the lines
// left out.
struct RetimingResult {
    std::vector<std::string> lines;
    std::vector<RetimedPlan> kept;
    std::vector<LeftOutPlan> left_out;
};
RetimingResult retime_flight_plans(EditionKind edition, const std::vector<std::string>& read_back,
                                   std::string_view main_airport, int time_on_ground,
                                   RandomSource& random);

enum class RetimingFileStatus { Written, CannotRead, CannotWrite };
struct RetimingFileResult {
    RetimingFileStatus status = RetimingFileStatus::CannotRead;
    size_t lines_read = 0;
    std::vector<RetimedPlan> kept;
    std::vector<LeftOutPlan> left_out;
};

// Reads `source` (the renamed flight-plan file) line by line and writes the edition's output
// to `target`: FS2004 the flight-plan file, FSX the schedules file. The source is left in place.
RetimingFileResult retime_flight_plan_file(EditionKind edition, std::string_view source,
                                           std::string_view target, std::string_view main_airport,
                                           int time_on_ground, RandomSource& random);

}  // namespace generator
