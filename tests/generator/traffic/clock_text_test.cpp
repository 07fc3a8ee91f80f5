/*
 * Tests for converting between minutes and H:MM clock text, rounding halves to even, moving a
 * flight into a slot, and the random helpers. The clock wraps at 1440 minutes in both directions,
 * so negative or multi-day counts still land on a valid time of day. A scripted source feeds exact
 * fractions so the random results can be worked out by hand.
 */
#include "generator/traffic/clock_text.h"

#include <gtest/gtest.h>

#include <string>

#include "generator/traffic/random_source.h"
#include "tests/support/scripted_random.h"

namespace {

using generator::clock_to_minutes;
using generator::minutes_to_clock;

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(generator::round_half_even(4.5), 4);
    // 4.5 rounds down to 4 but 9.5 rounds up to 10, because each half goes to its even neighbour.
    EXPECT_EQ(generator::round_half_even(9.5), 10);
    EXPECT_EQ(generator::round_half_even(724.5), 724);
    EXPECT_EQ(generator::round_half_even(7.4), 7);
}

// The minutes are reduced modulo 1440. -70 becomes 1370, which is 22:50, and 4325 is 3 × 1440 + 5,
// which is 0:05.
TEST(MinutesToClock, HoursWithoutLeadingZeroAndOneDaySubtracted) {
    struct Case {
        long long minutes;
        const char* clock;
    } cases[] = {
        {0, "0:00"},    {5, "0:05"},     {75, "1:15"},    {1439, "23:59"}, {1440, "0:00"},
        {1500, "1:00"}, {2770, "22:10"}, {2879, "23:59"}, {-70, "22:50"},  {4325, "0:05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(minutes_to_clock(c.minutes), c.clock);
    }
}

TEST(ClockToMinutes, HoursBeforeTheColonAndTheLastTwoCharacters) {
    EXPECT_EQ(clock_to_minutes("5:30"), 330);
    EXPECT_EQ(clock_to_minutes("05:30"), 330);
    EXPECT_EQ(clock_to_minutes(" 23:50"), 1430);
    EXPECT_EQ(clock_to_minutes("0:00"), 0);
    // Without a colon there is no hour part, so "0530" is refused.
    EXPECT_EQ(clock_to_minutes("0530"), std::nullopt);
    EXPECT_EQ(clock_to_minutes(""), std::nullopt);
}

TEST(FourDigitTime, ColonRemovedAndPaddedToFour) {
    EXPECT_EQ(generator::four_digit_time("3:20"), "0320");
    EXPECT_EQ(generator::four_digit_time("22:10"), "2210");
    EXPECT_EQ(generator::four_digit_time("0:05"), "0005");
}

// The flight is shifted so that it lands at the given departure time, then flies back after the
// time on the ground. Morning case: the flight lasts 100 minutes, so d1 = 5:00 − 100 = 3:20 and a1
// = 5:00. Then d2 = 5:00 + 60 = 6:00 and a2 = 6:00 + 100 = 7:40.
TEST(Retime, LandsAtTheSlotAndFliesBackAfterTheTimeOnGround) {
    struct Case {
        const char* name;
        const char* departure;
        const char* arrival;
        const char* d1;
        const char* a1;
        const char* d2;
        const char* a2;
    } cases[] = {
        {"morning", "5:00", "6:40", "3:20", "5:00", "6:00", "7:40"},
        {"departure before midnight", "0:30", "2:10", "22:50", "0:30", "1:30", "3:10"},
        {"compiler arrival after midnight", "23:50", "1:30", "22:10", "23:50", "0:50", "2:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto departure = clock_to_minutes(c.departure);
        const auto arrival = clock_to_minutes(c.arrival);
        ASSERT_TRUE(departure && arrival);
        const auto t = generator::retime(*departure, *arrival, 60);
        EXPECT_EQ(minutes_to_clock(t.d1), c.d1);
        EXPECT_EQ(minutes_to_clock(t.a1), c.a1);
        EXPECT_EQ(minutes_to_clock(t.d2), c.d2);
        EXPECT_EQ(minutes_to_clock(t.a2), c.a2);
        EXPECT_EQ(minutes_to_clock(t.a1), c.departure);
    }
}

// 0.4711 × 9999 = 4710.5…, whose whole part is 4710, plus 1 gives 4711. A fraction of 1.0 would
// give 8 and −0.25 would give −0.75, so results outside 1..n are held at 7 and 1.
TEST(RandomUpto, WholePartOfNTimesTheFractionPlusOne) {
    test_support::ScriptedRandom random({0.0, 0.4711, 0.999999, 0.5, 1.0, -0.25});
    EXPECT_EQ(generator::random_upto(random, 10), 1);
    EXPECT_EQ(generator::random_upto(random, 9999), 4711);
    EXPECT_EQ(generator::random_upto(random, 16383), 16383);
    EXPECT_EQ(generator::random_upto(random, 3), 2);
    // A source outside [0, 1) still gives a number in range.
    EXPECT_EQ(generator::random_upto(random, 7), 7);
    EXPECT_EQ(generator::random_upto(random, 7), 1);
}

TEST(SeededRandom, SameSeedSameSequenceAndFractionsBelowOne) {
    generator::SeededRandom a;
    generator::SeededRandom b;
    // The same seed gives the same sequence, and every fraction lies in [0, 1).
    a.seed(43200);
    b.seed(43200);
    for (int i = 0; i < 1000; ++i) {
        const double f = a.next_fraction();
        EXPECT_EQ(f, b.next_fraction());
        EXPECT_GE(f, 0.0);
        EXPECT_LT(f, 1.0);
    }
    b.seed(43201);
    EXPECT_NE(a.next_fraction(), b.next_fraction());
}

}  // namespace
