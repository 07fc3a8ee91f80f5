/*
 * Converts stored airport positions to degrees for the spherical distance, and turns a distance
 * and a cruise speed into minutes, adding the ground allowance and refusing results of a day or
 * more.
 */
#include "compiler/flight_time.h"

#include <cmath>

#include "platform/great_circle.h"

namespace compiler {

double great_circle_nm(const Airport& from, const Airport& to) {
    // Positions are kept in millionths of a degree.
    constexpr double kDegrees = 1'000'000.0;
    return platform::great_circle_nm(from.latitude / kDegrees, from.longitude / kDegrees,
                                     to.latitude / kDegrees, to.longitude / kDegrees);
}

std::optional<int> flight_minutes(double distance_nm, int cruise_knots) {
    // The !(x >= 0) form also rejects NaN.
    if (cruise_knots <= 0 || !(distance_nm >= 0)) return std::nullopt;
    const double airborne = 60.0 * distance_nm / cruise_knots;
    if (airborne >= 1440.0) return std::nullopt;
    // Checking airborne time first keeps huge values away from lround; 300 nm at 200 knots is 90
    // airborne minutes, plus 30, giving 120.
    const long minutes = kGroundAllowanceMinutes + std::lround(airborne);
    if (minutes >= 1440) return std::nullopt;
    return static_cast<int>(minutes);
}

}  // namespace compiler
