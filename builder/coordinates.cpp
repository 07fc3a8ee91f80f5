#include "builder/coordinates.h"

#include <cmath>
#include <limits>

namespace quarnel {

namespace {

// 1 / (1.5 * 2^28), rounded to double; the order of the operations below fixes the last bits.
constexpr double kLongitudeFactor = 2.483526865641276e-09;
constexpr double kLatitudeUnit = 1.0 / 268435456.0;

}  // namespace

double LatitudeDegrees(std::uint32_t latitude) {
    return 90.0 - (latitude * kLatitudeUnit) * 90.0;
}

double LongitudeDegrees(std::uint32_t longitude) {
    return (longitude * kLongitudeFactor) * 180.0 - 180.0;
}

std::int32_t TruncateToInt32(double x) {
    // Only a corrupt FS2002 elevation gets near the limits; converting beyond them is undefined.
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    if (std::isnan(x)) return 0;
    if (x >= kMax) return std::numeric_limits<std::int32_t>::max();
    if (x <= kMin) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

DegreesMinutes SplitDegrees(double degrees) {
    DegreesMinutes out;
    out.degrees = TruncateToInt32(degrees);
    // The remainder of degrees / 1 with the sign of degrees, as fmod gives it; the subtraction
    // is exact.
    out.minutes = static_cast<float>((degrees - std::trunc(degrees)) * 60.0);
    if (out.minutes == 60.0F && out.degrees < std::numeric_limits<std::int32_t>::max()) {
        out.degrees += 1;
        out.minutes = 0.0F;
    } else if (out.minutes == -60.0F && out.degrees > std::numeric_limits<std::int32_t>::min()) {
        out.degrees -= 1;
        out.minutes = 0.0F;
    }
    return out;
}

std::int32_t RoundElevation(double metres) {
    return TruncateToInt32(metres + 0.5);
}

}  // namespace quarnel
