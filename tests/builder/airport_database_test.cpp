#include "builder/airport_database.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/text_helpers.h"

namespace quarnel {
namespace {

// The latitude and longitude fields of the record line of an airport at that position.
std::vector<std::string> Degrees(double latitude, double longitude) {
    AirportEntry entry;
    entry.identifier = "EDDF";
    entry.latitude = latitude;
    entry.longitude = longitude;
    std::string line;
    AppendDatabaseLine(line, entry, {});
    const auto fields = platform::split(line, ',');
    return {std::string(fields.at(4)), std::string(fields.at(5))};
}

// "%.6f" (exact, ties to even) without trailing zeros, and "0" for a negative zero.
std::string Printed(double degrees) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", degrees);
    std::string digits = text;
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
    return digits == "-0" ? "0" : digits;
}

TEST(AirportDatabase, DegreesWithSixDecimalsAtMost) {
    struct Case {
        double degrees;
        const char* printed;
    };
    const Case cases[] = {
        {50.0, "50"},
        {-122.3125, "-122.3125"},
        {47.4502, "47.4502"},
        {8.570555555, "8.570556"},
        {-0.0000004, "0"},  // rounds to zero: no sign
        {-0.0, "0"},
        {0.0000005, "0"},         // the double nearest it lies below the tie
        {0.0078125, "0.007812"},  // 1/128: an exact tie, to the even digit
        {0.0234375, "0.023438"},  // 3/128: the same, upwards
        {-0.0078125, "-0.007812"},
        {179.9999996, "180"},
        {1e7 + 0.25, "10000000.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(Degrees(c.degrees, -c.degrees),
                  (std::vector<std::string>{c.printed, Printed(-c.degrees)}));
    }
    // Any position prints as "%.6f" prints it.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> anywhere(-200.0, 200.0);
    for (int i = 0; i < 100000; ++i) {
        const double degrees =
            i % 2 == 0 ? anywhere(random) : std::round(anywhere(random) * 128) / 128;
        ASSERT_EQ(Degrees(degrees, 0).front(), Printed(degrees)) << degrees;
    }
}

}  // namespace
}  // namespace quarnel
