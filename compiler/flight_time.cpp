#include "compiler/flight_time.h"

#include <cmath>
#include <numbers>

namespace compiler {

double great_circle_nm(const Airport& from, const Airport& to) {
    constexpr double kRadians = std::numbers::pi / 180.0 / 1'000'000.0;
    const double lat1 = from.latitude * kRadians;
    const double lat2 = to.latitude * kRadians;
    const double dlat = lat2 - lat1;
    const double dlon = (to.longitude - static_cast<double>(from.longitude)) * kRadians;
    const double h = std::sin(dlat / 2) * std::sin(dlat / 2) +
                     std::cos(lat1) * std::cos(lat2) * std::sin(dlon / 2) * std::sin(dlon / 2);
    return 2 * kEarthRadiusNm * std::asin(std::sqrt(std::fmin(1.0, h)));
}

std::optional<int> flight_minutes(double distance_nm, int cruise_knots) {
    if (cruise_knots <= 0 || !(distance_nm >= 0)) return std::nullopt;
    const double airborne = 60.0 * distance_nm / cruise_knots;
    if (airborne >= 1440.0) return std::nullopt;
    const long minutes = kGroundAllowanceMinutes + std::lround(airborne);
    if (minutes >= 1440) return std::nullopt;
    return static_cast<int>(minutes);
}

}  // namespace compiler
