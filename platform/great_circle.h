// The great-circle distance between two points of the earth, for the programs that time flights
// (the compiler stand-ins) and those that explain a flight too long for a day (the generator).
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

inline constexpr double kEarthRadiusNm = 3440.065;

// Nautical miles between two positions in degrees (haversine formula on a sphere).
inline double great_circle_nm(double latitude1, double longitude1, double latitude2,
                              double longitude2) {
    constexpr double kRadians = std::numbers::pi / 180.0;
    const double lat1 = latitude1 * kRadians;
    const double lat2 = latitude2 * kRadians;
    const double half_lat = (lat2 - lat1) / 2;
    const double half_lon = (longitude2 - longitude1) * kRadians / 2;
    const double h = std::sin(half_lat) * std::sin(half_lat) +
                     std::cos(lat1) * std::cos(lat2) * std::sin(half_lon) * std::sin(half_lon);
    return 2 * kEarthRadiusNm * std::asin(std::sqrt(std::min(1.0, h)));
}

}  // namespace platform
