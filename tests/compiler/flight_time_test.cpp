/*
 * Checks great_circle_nm against known distances, each in both directions, and flight_minutes as a
 * 30-minute allowance plus distance over speed, rounded to whole minutes, with no value for zero
 * speed or for a flight of a whole day or more.
 */
#include "compiler/flight_time.h"

#include <gtest/gtest.h>

namespace {

// Coordinates are kept as integer millionths of a degree: at(11, 20) gives 11000000 and 20000000.
compiler::Airport at(double lat, double lon) {
    compiler::Airport a;
    a.latitude = static_cast<std::int32_t>(lat * 1e6);
    a.longitude = static_cast<std::int32_t>(lon * 1e6);
    return a;
}

TEST(GreatCircle, DistancesInNauticalMiles) {
    struct Case {
        const char* name;
        compiler::Airport from, to;
        double nm;
    };
    const Case cases[] = {
        {"same place", at(50, 8), at(50, 8), 0.0},
        {"one degree of a meridian", at(10, 20), at(11, 20), 60.04},
        {"one degree of the equator", at(0, 0), at(0, 1), 60.04},
        {"across the date line", at(0, 179), at(0, -179), 120.08},
        {"Frankfurt to Heathrow", at(50.0333, 8.5706), at(51.4775, -0.4614), 353.6},
        {"half way round", at(0, 0), at(0, 180), 10807.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is checked both ways within 0.1 NM, so the distance must not depend on
        // direction; the date-line case holds 179 and -179 to two degrees apart, not 358.
        EXPECT_NEAR(compiler::great_circle_nm(c.from, c.to), c.nm, 0.1);
        EXPECT_NEAR(compiler::great_circle_nm(c.to, c.from), c.nm, 0.1);
    }
}

TEST(FlightMinutes, AllowancePlusDistanceOverSpeed) {
    struct Case {
        double nm;
        int knots;
        std::optional<int> minutes;
    };
    // 1409*100/60 NM at 100 kn is 1409 airborne minutes, plus 30 gives 1439, the last minute of a
    // day; one minute more reaches 1440 and gives no value.
    const Case cases[] = {
        {0, 171, 30},                            // the allowance alone
        {171, 171, 90},                          // an hour in the air
        {60.04, 120, 60},                        // 30.02 airborne minutes round to 30
        {1, 120, 31},                            // half a minute rounds up
        {354.6, 171, 154},                       // 124.4 airborne minutes
        {100, 0, std::nullopt},                  // no cruise speed
        {10807, 100, std::nullopt},              // more than a day
        {1409 * 100.0 / 60, 100, 1439},          // the longest flight a clock can show
        {1410 * 100.0 / 60, 100, std::nullopt},  // a whole day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nm) + " nm at " + std::to_string(c.knots) + " kn");
        EXPECT_EQ(compiler::flight_minutes(c.nm, c.knots), c.minutes);
    }
}

}  // namespace
