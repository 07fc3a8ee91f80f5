// A small installed day that the day model's and the day file's tests share.
#pragma once

#include <string>

#include "generator/traffic/traffic_day.h"

namespace traffic_tests {

inline generator::DayPlan sample_plan(int aircraft, const char* partner, long long a1,
                                      long long d2) {
    // The other two times do not enter the figures; they are kept in the file.
    return {aircraft, "FDD" + std::to_string(a1), partner, {a1 - 100, a1, d2, d2 + 100}};
}

// Time on ground 120. The second plan's stay crosses midnight, the third lands at 24:00 (the
// re-timing gives 1440 for a slot at midnight).
inline generator::TrafficDay sample_day() {
    generator::TrafficDay day;
    day.main_airport = "EDDF";
    day.traffic_file = "Traffic_EDDF.bgl";
    day.made = "2026-12-13 14:02";
    day.time_between = 15;
    day.time_on_ground = 120;
    day.aircraft = {"Airliner One", "Freighter Three"};
    day.plans = {sample_plan(1, "EGLL", 300, 420), sample_plan(2, "LFPG", 1400, 1520),
                 sample_plan(1, "EGLL", 1440, 1560), sample_plan(1, "KJFK", 330, 450)};
    return day;
}

}  // namespace traffic_tests
