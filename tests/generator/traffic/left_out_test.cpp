/*
 * Tests how plans the compiler left out are explained, grouped and reported, and how airport
 * positions and distances are read. Each plan is first built by left_out_plan from a read-back
 * line, a line number, a reason and the compiler's words. explain_left_out then fills in the
 * cause, the aircraft title and a plain-words explanation from a shared PlanFacts. left_out_rows
 * and left_out_lines group those explained plans into table rows and batch lines. Partners that no
 * plan flies to come from partners_without_flight or, for a day read back, from
 * day_partners_without_flight.
 */
#include "generator/traffic/left_out.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using generator::LeftOutCause;
using generator::LeftOutPlan;
using generator::LeftOutReason;

// A read-back line of aircraft `number` from `partner`, its first leg as the compiler left it.
std::string plan_line(int number, const std::string& departure, const std::string& arrival,
                      const std::string& partner) {
    // Field 5 is the slot and field 6 the compiler's arrival. The back leg to the partner is fixed
    // at 17:00 to 0:00, so only the first leg's times differ between cases.
    return "AC#" + std::to_string(number) + ",FDD1,50%,24h,IFR," + departure + "," + arrival +
           ",250,F,1,EDDF,17:00,0:00,260,F,2," + partner;
}

// The main airport on the equator at 0 degrees; partners east of it along the equator, so that
// each distance is a share of the equator (90 degrees: 5,403.6 NM). Aircraft 1 flies 200 knots,
// 2 has no cruise speed, 3 flies 400 knots, 4 flies 150 knots.
generator::PlanFacts facts() {
    generator::PlanFacts f;
    f.main_airport = "EDDF";
    f.aircraft_titles = {"Airliner One", "Glider", "Jet", "Slow One"};
    f.aircraft_speeds = {200, 0, 400, 150};
    // ZZZZ and IDLE have no position. A flight from ZZZZ has no distance to measure, and IDLE is
    // named only as a partner without a flight.
    f.partners = {"FARR", "FAR2", "NEAR", "MIDD", "ZZZZ", "IDLE"};
    f.positions = {{"EDDF", {0, 0}},
                   {"FARR", {0, 90}},
                   {"FAR2", {0, 100}},
                   {"NEAR", {0, 5}},
                   {"MIDD", {0, 40}}};
    // Enters the round-trip check. MIDD at 40 degrees is 2,401.6 NM, about 12.0 hours at 200
    // knots, so two legs plus 60 minutes pass 24 hours.
    f.time_on_ground = 60;
    return f;
}

// Every plan left out was told as "untimed", "too long" or "skipped by the compiler", with the
// compiler's log named, which the second run had overwritten.
TEST(LeftOut, EveryPlanGetsAReasonInPlainWords) {
    // Each row gives the reason and compiler words passed in, and the cause, aircraft title and
    // explanation expected back. FARR at 5,403.6 NM and 200 knots gives 27.0 hours. For "across
    // midnight", 23:00 to 10:50 wraps to 11 h 50 min, told as about 12 hours.
    const struct Case {
        const char* name;
        std::string line;
        LeftOutReason reason;
        std::string why;
        bool fsx;
        LeftOutCause cause;
        std::string aircraft;
        std::string explanation;
    } cases[] = {
        {"too far by distance and speed", plan_line(1, "5:00", "0:00", "FARR"),
         LeftOutReason::Untimed, "flight FARR -> EDDF lasts a day or more", false,
         LeftOutCause::TooFar, "Airliner One", "the flight from FARR would take about 27 hours"},
        {"no cruise speed", plan_line(2, "5:00", "0:00", "NEAR"), LeftOutReason::Untimed,
         "aircraft AC#2 has no cruise speed", false, LeftOutCause::NoCruiseSpeed, "Glider",
         "the aircraft has no cruise speed in its aircraft.cfg"},
        {"the compiler's words", plan_line(1, "5:00", "0:00", "NEAR"), LeftOutReason::Untimed,
         "unknown airport NEAR", false, LeftOutCause::CompilerSkipped, "Airliner One",
         "the compiler skipped the line: unknown airport NEAR"},
        {"no time and no words", plan_line(3, "5:00", "0:00", "NEAR"), LeftOutReason::Untimed, "",
         false, LeftOutCause::NotTimed, "Jet", "the compiler gave it no flight time"},
        {"no position known", plan_line(1, "5:00", "0:00", "ZZZZ"), LeftOutReason::Untimed, "",
         false, LeftOutCause::NotTimed, "Airliner One", "the compiler gave it no flight time"},
        // Distance and speed tell more than the compiler's words.
        {"no round trip by distance and speed", plan_line(1, "5:00", "0:00", "MIDD"),
         LeftOutReason::Untimed, "flight MIDD -> EDDF lasts a day or more", false,
         LeftOutCause::NoRoundTrip, "Airliner One",
         "the flight from MIDD would take about 12 hours: there and back with 60 minutes on the "
         "ground is more than a day"},
        {"no round trip by the compiler's time", plan_line(3, "5:00", "16:10", "MIDD"),
         LeftOutReason::TooLong, "", false, LeftOutCause::NoRoundTrip, "Jet",
         "the flight from MIDD would take about 11 hours: there and back with 60 minutes on the "
         "ground is more than a day"},
        {"the compiler's time across midnight", plan_line(3, "23:00", "10:50", "MIDD"),
         LeftOutReason::TooLong, "", false, LeftOutCause::NoRoundTrip, "Jet",
         "the flight from MIDD would take about 12 hours: there and back with 60 minutes on the "
         "ground is more than a day"},
        {"skipped by the second run", plan_line(3, "5:00", "6:00", "NEAR"),
         LeftOutReason::CompilerLog, "unknown airport NEAR", false, LeftOutCause::InstallSkipped,
         "Jet", "the compiler's second run skipped it: unknown airport NEAR"},
        {"skipped by the database builder", plan_line(3, "5:00", "6:00", "NEAR"),
         LeftOutReason::CompilerLog, "unknown airport NEAR", true, LeftOutCause::InstallSkipped,
         "Jet", "the traffic database builder skipped it: unknown airport NEAR"},
        {"unreadable", "AC#9,garbled", LeftOutReason::Unreadable, "", false,
         LeftOutCause::Unreadable, "",
         "the compiler gave the line back in a form that cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh facts for every case, so the database-builder flag set for one case cannot carry
        // into the next.
        generator::PlanFacts f = facts();
        f.database_builder_installs = c.fsx;
        // The line number 7 and the compiler's words must come back unchanged, whatever cause is
        // chosen.
        std::vector<LeftOutPlan> plans = {generator::left_out_plan(7, c.line, c.reason, c.why)};
        generator::explain_left_out(plans, f);
        EXPECT_EQ(plans[0].cause, c.cause);
        EXPECT_EQ(plans[0].aircraft, c.aircraft);
        EXPECT_EQ(plans[0].explanation, c.explanation);
        EXPECT_EQ(plans[0].line, 7u);
        EXPECT_EQ(plans[0].why, c.why);
    }
}

// Positions are degrees and decimal minutes, with S and W negative. Decimal degrees, 61 minutes,
// latitude 95 or a missing apostrophe make the line unreadable.
TEST(LeftOut, AirportPositionsAndDistances) {
    const struct {
        const char* line;
        bool readable;
        double latitude;
        double longitude;
    } cases[] = {
        {"EDDF,N50* 2.19',E8* 33.67',364", true, 50 + 2.19 / 60, 8 + 33.67 / 60},
        {"NZAR,S37* 1.78',E174* 58.38',112", true, -(37 + 1.78 / 60), 174 + 58.38 / 60},
        {"KJFK,N40* 38.40',W73* 46.68',13", true, 40 + 38.40 / 60, -(73 + 46.68 / 60)},
        {"EDDF", false, 0, 0},
        {"EDDF,50.03,8.56,364", false, 0, 0},
        {"EDDF,N50* 61.00',E8* 0.00',1", false, 0, 0},
        {"EDDF,N95* 0.00',E8* 0.00',1", false, 0, 0},
        {"EDDF,N50* 2.19,E8* 33.67',364", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto position = generator::airport_position(c.line);
        ASSERT_EQ(position.has_value(), c.readable);
        if (!position) continue;
        EXPECT_NEAR(position->latitude, c.latitude, 1e-9);
        EXPECT_NEAR(position->longitude, c.longitude, 1e-9);
    }
    // A quarter of the equator at 5,403.64 NM puts the Earth's radius near 3,440 NM.
    EXPECT_NEAR(generator::distance_nm({0, 0}, {0, 90}), 5403.64, 0.01);
    // Frankfurt to London Heathrow.
    EXPECT_NEAR(generator::distance_nm({50.0365, 8.5612}, {51.4706, -0.4619}), 354, 2);
}

// The table and the batch lines group the plans; partners without a flight are named.
TEST(LeftOut, RowsAndLinesGroupThePlans) {
    generator::GenerationSummary summary;
    // Six plans over three partners. Only aircraft 3 gets the compiler's words, so it alone is
    // told as skipped by the compiler.
    for (const auto& [number, partner] : std::vector<std::pair<int, std::string>>{
             {1, "FARR"}, {1, "FARR"}, {4, "FARR"}, {1, "FAR2"}, {2, "NEAR"}, {3, "NEAR"}}) {
        summary.left_out.push_back(generator::left_out_plan(
            1, plan_line(number, "5:00", "0:00", partner), LeftOutReason::Untimed,
            number == 3 ? "unknown airport NEAR" : ""));
    }
    generator::explain_left_out(summary.left_out, facts());
    // The drawn plan names "near" in lower case yet still counts for NEAR, and the rest keep the
    // order of facts().partners.
    summary.partners_without_flight = generator::partners_without_flight(
        facts().partners, {{1, "FDD1", "near", {0, 60, 120, 180}}});
    EXPECT_EQ(summary.partners_without_flight,
              (std::vector<std::string>{"FARR", "FAR2", "MIDD", "ZZZZ", "IDLE"}));

    const std::string far = "the flight from FARR would take about ";
    // The two FARR plans of aircraft 1 share one row with count 2. Too-far rows come by rising
    // hours (27, 30, 36), and partners without a flight come last with count 0.
    EXPECT_EQ(generator::left_out_rows(summary),
              (std::vector<generator::LeftOutRow>{
                  {"FARR", "Airliner One", far + "27 hours", 2},
                  {"FAR2", "Airliner One", "the flight from FAR2 would take about 30 hours", 1},
                  {"FARR", "Slow One", far + "36 hours", 1},
                  {"NEAR", "Glider", "the aircraft has no cruise speed in its aircraft.cfg", 1},
                  {"NEAR", "Jet", "the compiler skipped the line: unknown airport NEAR", 1},
                  {"MIDD", "", "no flight plan was drawn for it", 0},
                  {"ZZZZ", "", "no flight plan was drawn for it", 0},
                  {"IDLE", "", "no flight plan was drawn for it", 0}}));
    // 4 counts the FARR and FAR2 plans, 2 + 1 + 1. FARR's range runs from Airliner One's 27 hours
    // to Slow One's 36.
    EXPECT_EQ(generator::left_out_lines(summary),
              (std::vector<std::string>{
                  "4 too far for a day's flight - FARR (about 27 to 36 hours), FAR2 (about 30 "
                  "hours)",
                  "1 flown by an aircraft without a cruise speed in its aircraft.cfg - Glider",
                  "1 skipped by the compiler (unknown airport NEAR) - NEAR"}));

    // A limit of 1 names only the first partner and counts the rest as "1 more".
    EXPECT_EQ(generator::left_out_lines(summary, 1)[0],
              "4 too far for a day's flight - FARR (about 27 to 36 hours) and 1 more");

    // A day read back names the partners of its rows that none of its plans flies to.
    generator::TrafficDay day;
    day.plans = {{1, "FDD1", "NEAR", {0, 60, 120, 180}}};
    day.left_out = generator::left_out_rows(summary);
    // NEAR is flown and so dropped. FARR, which fills two rows, is named once.
    EXPECT_EQ(generator::day_partners_without_flight(day),
              (std::vector<std::string>{"FARR", "FAR2", "MIDD", "ZZZZ", "IDLE"}));
}

}  // namespace
