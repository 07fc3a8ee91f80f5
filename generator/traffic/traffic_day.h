// One generated day at the main airport, as the generation's re-timed flight plans lay it out:
// the plans with their times, the aircraft they use, and what a picture of the day shows
// (arrivals, departures, aircraft on the ground, partners and aircraft types with their
// counts). The day file (day_file.h) keeps it. Core code, no Qt.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "generator/traffic/clock_text.h"

namespace generator {

inline constexpr int kMinutesPerDay = 1440;

// One re-timed flight plan: in from the partner to the main airport, out again after the time
// on ground. Times as re-timed (whole minutes, 0 to 2879).
struct DayPlan {
    int aircraft = 0;  // aircraft number, from 1
    std::string registration;
    std::string partner;  // airport code
    LegTimes times;
    bool operator==(const DayPlan&) const = default;
};

// A row of the day's "Left out" table: the plans to one partner with one aircraft that were
// left out for one reason; a partner for which no plan was drawn has 0 plans and no aircraft.
struct LeftOutRow {
    std::string partner;
    std::string aircraft;
    std::string reason;  // in plain words
    int plans = 0;
    bool operator==(const LeftOutRow&) const = default;
};

struct TrafficDay {
    std::string main_airport;           // code, blanks trimmed
    std::string traffic_file;           // name of the installed traffic file, no folder
    std::string made;                   // local time of the generation, "2026-12-13 14:02"
    std::string traffic_stamp;          // the installed file's traffic_file_stamp; empty: unknown
    int time_between = 0;               // minutes between actions
    int time_on_ground = 0;             // minutes
    std::vector<std::string> aircraft;  // titles; aircraft number k is aircraft[k - 1]
    std::vector<DayPlan> plans;
    std::vector<LeftOutRow> left_out;  // why the generation's other plans are not in the day
    bool operator==(const TrafficDay&) const = default;
};

// A name with the number of flights or plans that use it.
struct DayCount {
    std::string name;
    int count = 0;
    bool operator==(const DayCount&) const = default;
};

// What the picture of a day shows, worked out from its plans. Minutes are of the day (0 to
// 1439). An aircraft is on the ground at the main airport from its arrival minute up to, not
// including, its departure minute, across midnight where the stay crosses it.
struct DayFigures {
    std::vector<int> arrivals;    // landings at the main airport, ascending
    std::vector<int> departures;  // take-offs from the main airport, ascending
    std::array<int, kMinutesPerDay> on_ground{};
    int most_on_ground = 0;
    int most_on_ground_at = 0;             // first minute with that many
    std::vector<DayCount> partners;        // flights to and from each partner, most first
    std::vector<DayCount> aircraft_types;  // flight plans per aircraft title, most first
    int flight_plans = 0;
    int flights = 0;  // two per plan: in and out
};

DayFigures day_figures(const TrafficDay& day);

}  // namespace generator
