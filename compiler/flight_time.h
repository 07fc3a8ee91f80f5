// Flight times of the stand-ins: the great-circle distance between two airports and the time
// an aircraft needs for it at its cruise speed, plus a fixed allowance for taxi, climb and
// descent.
#pragma once

#include <optional>

#include "compiler/traffic_file.h"

namespace compiler {

inline constexpr int kGroundAllowanceMinutes = 30;

// Great-circle distance in nautical miles (haversine formula on a sphere).
double great_circle_nm(const Airport& from, const Airport& to);

// kGroundAllowanceMinutes + 60 * distance / cruise speed, rounded to the nearest minute.
// Nothing when the speed is 0 or the flight would last a whole day or longer (a time of day
// cannot tell such an arrival apart).
std::optional<int> flight_minutes(double distance_nm, int cruise_knots);

}  // namespace compiler
