// Why flight plans were left out of a generation, in words a user understands: the cause of each
// plan from what the re-timing and the compilers' logs said and from what the generation knows
// (the airports' positions, the aircraft's cruise speeds), and the same grouped for the Traffic
// day window's "Left out" table and for the batch report. Core code, no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "generator/traffic/generation_summary.h"
#include "generator/traffic/traffic_day.h"

namespace generator {

// Where an airport lies, in degrees, north and east positive.
struct AirportPosition {
    double latitude = 0;
    double longitude = 0;
};

// The position of an airport-list line ("EDDF,N50* 1.98',E8* 34.22',364"); nothing when its
// fields are not in that form.
std::optional<AirportPosition> airport_position(std::string_view airport_line);

// Great-circle distance in nautical miles.
double distance_nm(const AirportPosition& from, const AirportPosition& to);

// What a generation knows of its plans beyond the compiler's lines.
struct PlanFacts {
    std::string main_airport;                  // code, blanks trimmed
    std::vector<std::string> aircraft_titles;  // aircraft number k is aircraft_titles[k - 1]
    std::vector<long long> aircraft_speeds;    // cruise speed handed to the compiler, same order
    std::vector<std::string> partners;         // the chosen partners' codes, in list order
    std::unordered_map<std::string, AirportPosition> positions;  // by code, where readable
    int time_on_ground = 0;                                      // minutes
    bool database_builder_installs = false;  // FSX: the traffic database builder installs
};

// Fills in every left-out plan's cause, partner, aircraft, flight time and explanation.
void explain_left_out(std::vector<LeftOutPlan>& plans, const PlanFacts& facts);

// The chosen partners that none of `installed` flies to, in the partners' order.
std::vector<std::string> partners_without_flight(const std::vector<std::string>& partners,
                                                 const std::vector<DayPlan>& installed);

// The "Left out" table: one row per partner, aircraft and explanation with its number of plans,
// most first; then each partner without a flight that no row names yet (no plan was drawn for
// it), with 0 plans.
std::vector<LeftOutRow> left_out_rows(const GenerationSummary& summary);

// The partners of a day that got no flight at all: those named by its left-out rows that none
// of its plans flies to, in the rows' order.
std::vector<std::string> day_partners_without_flight(const TrafficDay& day);

// One line per cause (per message for skipped lines) with its number of plans and the partners
// or aircraft it concerns, most first:
// "42 too far for a day's flight - NZAR (about 26 hours), YSSY (about 24 to 27 hours)".
// With `most_named`, a line names at most that many and counts the rest ("and 12 more").
std::vector<std::string> left_out_lines(const GenerationSummary& summary, size_t most_named = 0);

}  // namespace generator
