// Angles and elevations as the airport table holds them.
#pragma once

#include <cstdint>

namespace quarnel {

struct DegreesMinutes {
    std::int32_t degrees = 0;  // truncated toward zero
    float minutes = 0.0F;      // the sign of the angle, magnitude below 60
    bool operator==(const DegreesMinutes&) const = default;
};

// Whole degrees and minutes of an angle. The minutes are rounded to a 32-bit float; a remainder
// that rounds to 60 minutes moves to the degrees, so 47.99999999 gives 48 and 0.
DegreesMinutes SplitDegrees(double degrees);

// The degrees of the 32-bit angles of the FS2004 and FSX layouts: latitude 0 is the north pole
// and 2^29 the south pole; longitude 0 is 180 W and 3 * 2^28 is 180 E.
double LatitudeDegrees(std::uint32_t latitude);
double LongitudeDegrees(std::uint32_t longitude);

// Whole metres: metres + 0.5 with the fraction dropped toward zero (so -3.4 m gives -2).
std::int32_t RoundElevation(double metres);

// x truncated toward zero, held at the limits of a signed 32-bit integer where it would not fit.
std::int32_t TruncateToInt32(double x);

}  // namespace quarnel
