/*
 * Checks the field-level readers: coordinates in millionths of a degree, clock times in minutes
 * after midnight, and command-line switch values. Each reader returns an empty optional when the
 * text is refused, and the tests check both values and refusals.
 */
#include "compiler/text_fields.h"

#include <gtest/gtest.h>

namespace {

using compiler::Axis;

TEST(ParseCoordinate, AcceptsTheAirportListFormAndDecimalDegrees) {
    struct Case {
        const char* name;
        const char* text;
        Axis axis;
        std::int32_t expected;
    };
    // Minutes are divided by 60 and rounded to millionths. For example, 26.99 / 60 = 0.4498333
    // gives 47'449833, and 18.61 / 60 = 0.3101667 gives the west value -122'310167. South and west
    // make the value negative.
    const Case cases[] = {
        {"list form north", "N47* 26.99'", Axis::Latitude, 47'449833},
        {"list form west", "W122* 18.61'", Axis::Longitude, -122'310167},
        {"degree byte", "N50\xb0 1.98'", Axis::Latitude, 50'033000},
        {"degree in utf-8", "E8\xc2\xb0 34.22'", Axis::Longitude, 8'570333},
        {"south by half a degree", "S0* 30.00'", Axis::Latitude, -500000},
        {"no apostrophe, padded", "  N1*0.50 ", Axis::Latitude, 1'008333},
        {"signed decimal", "-8.5432", Axis::Longitude, -8'543200},
        {"decimal with letter after", "33.5S", Axis::Latitude, -33'500000},
        {"the pole", "N90* 0.00'", Axis::Latitude, 90'000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(compiler::parse_coordinate(c.text, c.axis), c.expected);
    }
}

TEST(ParseCoordinate, RefusesWhatIsNoCoordinate) {
    struct Case {
        const char* text;
        Axis axis;
    };
    // These are refused: no text, over 90 degrees, 60 minutes, a hemisphere letter of the wrong
    // axis or an unknown letter, a letter combined with a sign, longitude past 180, non-numeric
    // minutes and two decimal points.
    const Case cases[] = {
        {"", Axis::Latitude},
        {"N91* 0.00'", Axis::Latitude},
        {"N47* 60.00'", Axis::Latitude},
        {"E47* 1.00'", Axis::Latitude},
        {"N47* 1.00'", Axis::Longitude},
        {"X47* 1.00'", Axis::Latitude},
        {"N-5.0", Axis::Latitude},
        {"181.0", Axis::Longitude},
        {"N47* abc'", Axis::Latitude},
        {"12.5.3", Axis::Latitude},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(compiler::parse_coordinate(c.text, c.axis));
    }
}

TEST(ParseClock, ReadsHoursAndTwoDigitMinutes) {
    // The hour may have one or two digits. For example, 5:30 gives 5 × 60 + 30 = 330.
    EXPECT_EQ(compiler::parse_clock("5:30"), 330);
    EXPECT_EQ(compiler::parse_clock("05:30"), 330);
    EXPECT_EQ(compiler::parse_clock("0:00"), 0);
    EXPECT_EQ(compiler::parse_clock("23:59"), 1439);
    // Refused: an hour of 24 or more, three hour digits, minutes of 60 or more or of one digit, no
    // colon, an empty hour, a sign, a space, any trailing character and a leading '@'.
    for (const char* bad :
         {"24:00", "5:60", "530", "5:3", ":30", "5:30x", "-1:30", "5: 3", "123:00", "", "@5:30"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(compiler::parse_clock(bad));
    }
}

TEST(SwitchValue, MatchesThePrefixWithoutCaseAndDropsQuotes) {
    // The prefix matches regardless of letter case. The quotes around the value are dropped, but
    // the trailing backslash inside them is kept.
    EXPECT_EQ(compiler::switch_value("/SF\"C:\\My Sim\\zandor\\\"", "/sf"), "C:\\My Sim\\zandor\\");
    EXPECT_EQ(compiler::switch_value("/output=x.bgl", "/Output="), "x.bgl");
    // A switch shorter than the prefix, or with a different name, gives no value.
    EXPECT_FALSE(compiler::switch_value("/s", "/sf"));
    EXPECT_FALSE(compiler::switch_value("/tf\"x\"", "/sf"));
}

}  // namespace
