/*
 * Checks how lay_out_day turns random draws into a day of flight plan lines, and how registration
 * and flight_plan_line build each line's text. ScriptedRandom answers with the listed fractions
 * and counts the draws it hands out, and fraction_for(k, n) is the fraction for which a draw over
 * n gives k. Each line is a comma list that the tests read back one field at a time. Field 5 is
 * the slot time and field 11 is the return time twelve hours later.
 */
#include "generator/traffic/schedule.h"

#include "generator/traffic/clock_text.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"

namespace {

using test_support::fraction_for;
using test_support::ScriptedRandom;

const std::vector<std::string> kPartners = {"EGLL", "LFPG"};

// Skips `index` commas and returns the text up to the next comma. For the last field, find gives
// npos, so substr runs to the end of the line.
std::string field(const std::string& line, int index) {
    size_t start = 0;
    for (int i = 0; i < index; ++i) start = line.find(',', start) + 1;
    return line.substr(start, line.find(',', start) - start);
}

TEST(LayOutDay, SlotCountsFollowTheFirstSlotAndTheTimeBetweenActions) {
    // The first slot is the draw plus one minute, so a draw of 1 gives 0:02. With a time between
    // of 5, a draw of 4 would give 0:05, which equals the time between, so 0:06 is used instead.
    // The texts 0, -5 and abc give the same counts as 1 for the same draw.
    struct Case {
        const char* between;
        int first_draw;  // random_upto(10)
        const char* first_slot;
        size_t slots;
    } cases[] = {
        {"60", 1, "0:02", 12},   {"60", 10, "0:11", 12}, {"10", 1, "0:02", 72},
        {"10", 9, "0:11", 72},   {"5", 4, "0:06", 144},  {"5", 8, "0:09", 144},
        {"5", 9, "0:10", 143},   {"5", 10, "0:11", 143}, {"1", 1, "0:02", 719},
        {"1", 10, "0:11", 715},  {"0", 1, "0:02", 719},  {"-5", 10, "0:11", 715},
        {"abc", 1, "0:02", 719},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.between) + " / " + std::to_string(c.first_draw));
        ScriptedRandom random({fraction_for(c.first_draw, 10)});
        const auto lines = generator::lay_out_day(
            random, "EDDF", generator::time_between_actions(c.between), 2, kPartners);
        ASSERT_EQ(lines.size(), c.slots);
        EXPECT_EQ(field(lines.front(), 5), c.first_slot);
        // One draw for the first slot, five per slot.
        EXPECT_EQ(random.draws, 1 + 5 * static_cast<int>(c.slots));
    }
}

TEST(LayOutDay, FirstSlotNeverEqualsTheTimeBetweenActions) {
    for (int between = 1; between <= 12; ++between) {
        for (int draw = 1; draw <= 10; ++draw) {
            SCOPED_TRACE(std::to_string(between) + " / " + std::to_string(draw));
            ScriptedRandom random({fraction_for(draw, 10)});
            const auto lines = generator::lay_out_day(random, "EDDF", between, 1, kPartners);
            const auto first = generator::clock_to_minutes(field(lines.front(), 5));
            EXPECT_NE(first, between);
            // Example: with a time between of 3, a draw of 2 would give minute 3, which equals the
            // time between, so the first slot moves to 4.
            EXPECT_EQ(first, draw + 1 == between ? draw + 2 : draw + 1);
        }
    }
}

TEST(LayOutDay, FractionalSlotsRoundHalfToEven) {
    ScriptedRandom random({fraction_for(1, 10)});
    const auto lines = generator::lay_out_day(random, "EDDF", 1.25, 1, kPartners);
    // Slots 2, 4.5, 7, 9.5, ... minutes.
    EXPECT_EQ(field(lines[1], 5), "0:04");
    EXPECT_EQ(field(lines[1], 11), "12:04");
    EXPECT_EQ(field(lines[2], 5), "0:07");
    EXPECT_EQ(field(lines[3], 5), "0:10");
}

TEST(LayOutDay, OneAircraftOnlyGivesAircraftOneEverywhere) {
    // The draws vary here, but with a single aircraft the aircraft field can only ever be AC#1.
    generator::SeededRandom random(12345);
    const auto lines = generator::lay_out_day(random, "EDDF", 5, 1, kPartners);
    for (const auto& line : lines) EXPECT_TRUE(line.starts_with("AC#1,")) << line;
}

TEST(LayOutDay, DrawOrderIsRegistrationFlightsAircraftPartner) {
    // The six draws are, in order: the first slot (4 gives 0:05 with 60 between), the registration
    // number over 9999, the two flight numbers over 16383, the aircraft over 3, and the partner
    // over 2, which picks LFPG, the second of kPartners.
    ScriptedRandom random({fraction_for(4, 10), fraction_for(4711, 9999), fraction_for(1234, 16383),
                           fraction_for(777, 16383), fraction_for(3, 3), fraction_for(2, 2)});
    const auto lines = generator::lay_out_day(random, "EDDF", 60, 3, kPartners);
    EXPECT_EQ(lines.front(),
              "AC#3,FDD4711,50%,24h,IFR,0:05,0:00,250,F,1234,EDDF,12:05,0:00,260,F,777,LFPG");
}

TEST(Registration, LastThreeCharactersReversedThenTheNumber) {
    EXPECT_EQ(generator::registration("EDDF", 4711), "FDD4711");
    EXPECT_EQ(generator::registration("KJFK", 1), "KFJ1");
    // With fewer than three characters all of them are reversed, so AB gives BA.
    EXPECT_EQ(generator::registration("AB", 5), "BA5");
    // The main airport text is used unchanged, blanks included.
    EXPECT_EQ(generator::registration("EDDF ", 9), " FD9");
}

TEST(FlightPlanLine, MainAirportWrittenTrimmed) {
    // The fields are aircraft 2, the registration, flight numbers 3 and 4, partner EGLL and minute
    // 1439. Minute 1439 prints as 23:59, and the return 720 minutes later wraps to 11:59.
    generator::FlightPlan plan{2, "FDD1", 3, 4, "EGLL", 1439};
    EXPECT_EQ(generator::flight_plan_line(plan, " EDDF "),
              "AC#2,FDD1,50%,24h,IFR,23:59,0:00,250,F,3,EDDF,11:59,0:00,260,F,4,EGLL");
}

}  // namespace
