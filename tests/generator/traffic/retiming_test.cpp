/*
 * Tests the retiming of compiler read-back lines so that each plan arrives at the main airport at
 * its slot, and the writing of both editions' output. retimed_line moves the first leg back by the
 * compiler's flight time, so its arrival lands on the slot, then starts the return after the time
 * on ground. schedule_entry writes the same times as a six-line Fsx block with freshly drawn
 * numbers. retime_flight_plans and retime_flight_plan_file run these over many lines, keeping each
 * plan as a DayPlan and reporting lines left out with their 1-based numbers. retiming_problem
 * decides which lines are left out.
 */
#include "generator/traffic/retiming.h"

#include <gtest/gtest.h>

#include "platform/text_file.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_dir.h"

namespace {

using generator::EditionKind;
using generator::LeftOutReason;
using test_support::fraction_for;
using test_support::ScriptedRandom;

// Slot 5:00 with the compiler's arrival at 6:40, so the first leg takes 100 minutes.
const std::string kReadBack =
    "AC#3,FDD4711,50%,24h,IFR,5:00,6:40,250,F,1234,EDDF,17:00,0:00,260,F,777,EGLL";

TEST(RetimedLine, ArrivalsCarryAnAtSign) {
    // 5:00 minus 100 minutes gives 3:20. The return leaves 60 minutes after the slot at 6:00 and
    // arrives 100 minutes later at 7:40. In the second line, 23:50 to 1:30 wraps to 100 minutes,
    // and 23:50 plus 60 wraps to 0:50.
    EXPECT_EQ(generator::retimed_line(kReadBack, "EDDF", 60),
              "AC#3,FDD4711,50%,24h,IFR,3:20,@5:00,250,F,1234,EDDF,6:00,@7:40,260,F,777,EGLL");
    // Compiler arrival after midnight.
    EXPECT_EQ(
        generator::retimed_line(
            "AC#1,FDD1,50%,24h,IFR,23:50,1:30,250,F,5,EDDF,11:50,0:00,260,F,6,LFPG", "EDDF", 60),
        "AC#1,FDD1,50%,24h,IFR,22:10,@23:50,250,F,5,EDDF,0:50,@2:30,260,F,6,LFPG");
}

// Field 1, the registration 1111, equals the main airport text. It must not be taken for the main
// airport, which here is field 10.
TEST(RetimedLine, MainAirportSearchedBehindTheSeventhComma) {
    // Main airport 1111 with registration number 1 gives the registration 1111.
    EXPECT_EQ(
        generator::retimed_line(
            "AC#1,1111,50%,24h,IFR,5:00,6:40,250,F,77,1111,17:00,0:00,260,F,777,EGLL", "1111", 60),
        "AC#1,1111,50%,24h,IFR,3:20,@5:00,250,F,77,1111,6:00,@7:40,260,F,777,EGLL");
    // The field was written trimmed; a main airport text with blanks still finds it.
    EXPECT_EQ(generator::retimed_line(kReadBack, "EDDF ", 60),
              "AC#3,FDD4711,50%,24h,IFR,3:20,@5:00,250,F,1234,EDDF,6:00,@7:40,260,F,777,EGLL");
}

const struct BadLine {
    const char* name;
    const char* line;
} kBadLines[] = {
    {"departure without colon",
     "AC#3,FDD4711,50%,24h,IFR,500,6:40,250,F,1234,EDDF,17:00,0:00,260,F,777,EGLL"},
    {"arrival without colon",
     "AC#3,FDD4711,50%,24h,IFR,5:00,640,250,F,1234,EDDF,17:00,0:00,260,F,777,EGLL"},
    {"twelve commas", "AC#3,FDD4711,50%,24h,IFR,5:00,6:40,250,F,1234,EDDF,17:00,0:00"},
    {"empty line", ""},
};

TEST(RetimedLine, LinesThatCannotBeRetimedGiveNothing) {
    for (const auto& c : kBadLines) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(generator::retimed_line(c.line, "EDDF", 60), std::nullopt);
    }
    // The main airport is not in the line, so there is no leg to retime.
    EXPECT_EQ(generator::retimed_line(kReadBack, "LFPG", 60), std::nullopt);
}

TEST(ScheduleEntry, SixLinesWithNewFlightNumbers) {
    // The two scripted fractions come out as the numbers 9120 and 311 in the two leg lines.
    ScriptedRandom random({fraction_for(9120, 16383), fraction_for(311, 16383)});
    const auto entry = generator::schedule_entry(kReadBack, "EDDF", 60, random);
    ASSERT_TRUE(entry);
    // '#' and '%' are dropped and 24h becomes ONE_DAY. Each leg line holds its departure in HHMM,
    // the airport flown to, the altitude and a drawn number in place of the read-back 1234 and
    // 777.
    EXPECT_EQ(*entry,
              (std::vector<std::string>{"AC3,FDD4711,50,ONE_DAY,IFR", "{", "0320,EDDF,250,9120",
                                        "0600,EGLL,260,311", "}", ""}));
    for (const auto& c : kBadLines) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(generator::schedule_entry(c.line, "EDDF", 60, random), std::nullopt);
    }
    EXPECT_EQ(random.draws, 2);  // a line left out draws nothing
}

TEST(RetimeFlightPlanFile, WritesTheEditionsOutputAndReportsLinesLeftOut) {
    test_support::TempDir dir;
    const std::string source = dir.write(
        "temp", kReadBack + "\r\nAC#1,FDD1,broken\r\n" +
                    "AC#1,FDD12,50%,24h,IFR,0:30,2:10,250,F,5,EDDF,12:30,0:00,260,F,6,LFPG\r\n");
    // Four draws, two for each kept plan in the Fsx run. The values 1 and 16383 both appear in the
    // written file.
    ScriptedRandom random({fraction_for(9120, 16383), fraction_for(311, 16383),
                           fraction_for(1, 16383), fraction_for(16383, 16383)});

    auto fs9 = generator::retime_flight_plan_file(
        EditionKind::Fs2004, source, dir.path() + "Flightplans_EDDF.txt", "EDDF", 60, random);
    EXPECT_EQ(fs9.status, generator::RetimingFileStatus::Written);
    EXPECT_EQ(fs9.lines_read, 3u);
    EXPECT_EQ(fs9.left_out, (std::vector<generator::LeftOutPlan>{generator::left_out_plan(
                                2, "AC#1,FDD1,broken", LeftOutReason::Unreadable)}));
    // DayPlan times are minutes of the day: 200, 300, 360 and 460 are 3:20, 5:00, 6:00 and 7:40.
    // 1370 is 22:50, since 0:30 minus 100 minutes wraps to the evening before.
    EXPECT_EQ(fs9.kept, (std::vector<generator::RetimedPlan>{
                            {1, kReadBack, "AC#3", {3, "FDD4711", "EGLL", {200, 300, 360, 460}}},
                            {3,
                             "AC#1,FDD12,50%,24h,IFR,0:30,2:10,250,"
                             "F,5,EDDF,12:30,0:00,260,F,6,LFPG",
                             "AC#1",
                             {1, "FDD12", "LFPG", {1370, 30, 90, 190}}}}));
    EXPECT_EQ(test_support::slurp(dir.path() + "Flightplans_EDDF.txt"),
              "AC#3,FDD4711,50%,24h,IFR,3:20,@5:00,250,F,1234,EDDF,6:00,@7:40,260,F,777,EGLL\r\n"
              "AC#1,FDD12,50%,24h,IFR,22:50,@0:30,250,F,5,EDDF,1:30,@3:10,260,F,6,LFPG\r\n");
    // The Fs2004 edition writes no drawn numbers, so the script is still untouched for the Fsx
    // run.
    EXPECT_EQ(random.draws, 0);

    auto fsx = generator::retime_flight_plan_file(
        EditionKind::Fsx, source, dir.path() + "Flightplans_Temp.dat", "EDDF", 60, random);
    EXPECT_EQ(fsx.status, generator::RetimingFileStatus::Written);
    EXPECT_EQ(fsx.left_out.size(), 1u);
    EXPECT_EQ(platform::read_file(dir.path() + "flightplans_temp.DAT"),
              "AC3,FDD4711,50,ONE_DAY,IFR\r\n{\r\n0320,EDDF,250,9120\r\n0600,EGLL,260,311\r\n}\r\n"
              "\r\n"
              "AC1,FDD12,50,ONE_DAY,IFR\r\n{\r\n2250,EDDF,250,1\r\n0130,LFPG,260,16383\r\n}\r\n"
              "\r\n");
    // The source is still there after both runs.
    EXPECT_NE(test_support::slurp(source), "<missing>");

    auto missing = generator::retime_flight_plan_file(EditionKind::Fsx, dir.path() + "none",
                                                      dir.path() + "out", "EDDF", 60, random);
    // Without a source, nothing is written at the output path.
    EXPECT_EQ(missing.status, generator::RetimingFileStatus::CannotRead);
    EXPECT_EQ(test_support::slurp(dir.path() + "out"), "<missing>");
}

TEST(RetimeFlightPlans, InMemoryPassMatchesTheLines) {
    ScriptedRandom random;
    const auto result = generator::retime_flight_plans(
        EditionKind::Fs2004, {kReadBack, "bad", kReadBack}, "EDDF", 120, random);
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[0],
              "AC#3,FDD4711,50%,24h,IFR,3:20,@5:00,250,F,1234,EDDF,7:00,@8:40,260,F,777,EGLL");
    EXPECT_EQ(result.left_out, (std::vector<generator::LeftOutPlan>{
                                   generator::left_out_plan(2, "bad", LeftOutReason::Unreadable)}));
}

// A plan the compiler did not time kept the arrival "0:00" and was re-timed from it into legs
// of about a day; a round trip longer than the day was installed as well.
TEST(RetimingProblem, LeavesOutUntimedAndTooLongPlans) {
    struct Case {
        const char* name;
        std::string line;
        int ground;
        std::optional<LeftOutReason> problem;
    };
    // Only the first leg's departure and arrival and the return's arrival vary. The return always
    // leaves at 13:00.
    const auto plan = [](std::string dep, std::string arr, std::string back_arr) {
        return "AC#1,FDD1,50%,24h,IFR," + dep + "," + arr + ",250,F,1,EDDF,13:00," + back_arr +
               ",260,F,2,KJFK";
    };
    // A line is untimed only when both arrivals read exactly "0:00" once blanks are trimmed;
    // "00:00" counts as a real time. For "just fits", 11:30 there, 60 minutes on the ground and
    // 11:30 back make exactly 1440 minutes. With 720 minutes on the ground, two legs of 6:01 reach
    // 1442.
    const Case cases[] = {
        {"timed", plan("1:00", "2:40", "14:40"), 60, std::nullopt},
        {"untimed early slot", plan("1:00", "0:00", "0:00"), 60, LeftOutReason::Untimed},
        {"untimed late slot", plan("23:50", "0:00", "0:00"), 60, LeftOutReason::Untimed},
        {"untimed with blanks", plan("1:00", " 0:00 ", "0:00"), 60, LeftOutReason::Untimed},
        {"real arrival at midnight", plan("22:00", "0:00", "12:00"), 60, std::nullopt},
        {"midnight written with two digits", plan("22:00", "00:00", "00:00"), 60, std::nullopt},
        {"round trip just fits", plan("1:00", "12:30", "0:30"), 60, std::nullopt},
        {"round trip one minute long", plan("1:00", "12:31", "0:31"), 60, LeftOutReason::TooLong},
        {"long flight past midnight", plan("20:00", "15:00", "3:00"), 60, LeftOutReason::TooLong},
        {"long time on ground", plan("1:00", "7:01", "19:01"), 720, LeftOutReason::TooLong},
        {"no colon", plan("100", "2:40", "14:40"), 60, LeftOutReason::Unreadable},
        {"too few commas", "AC#1,FDD1,50%,24h,IFR,1:00,2:40", 60, LeftOutReason::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(generator::retiming_problem(c.line, c.ground), c.problem);
    }
}

TEST(RetimeFlightPlans, KeepsThePlanOfTheDayAsEachEditionMovesIt) {
    // Slot 5:00, the compiler worked out 100 minutes; time on ground 60.
    const std::string line =
        "AC#2,FDD4711,50%,24h,IFR,5:00,6:40,250,F,1234,EDDF,17:00,0:00,260,F,777,EGLL ";
    for (const EditionKind edition : {EditionKind::Fs2004, EditionKind::Fsx}) {
        ScriptedRandom random;
        const auto result = generator::retime_flight_plans(
            edition,
            {line, "AC#2,FDD4711,50%,24h,IFR,5:00,640,250,F,1,EDDF,EGLL", "AC#2,FDD4711,5:00,6:40"},
            "EDDF", 60, random);
        ASSERT_EQ(result.kept.size(), 1u);
        EXPECT_EQ(result.kept[0].aircraft, "AC#2");
        EXPECT_EQ(result.kept[0].plan,
                  (generator::DayPlan{2, "FDD4711", "EGLL", {200, 300, 360, 460}}));
        EXPECT_EQ(result.left_out.size(), 2u);
    }
}

TEST(RetimeFlightPlans, LeavesUntimedPlansOutOfBothEditionsOutput) {
    // Both arrivals are "0:00", so the compiler gave this plan no time.
    const std::string untimed =
        "AC#2,FDD9,50%,24h,IFR,1:00,0:00,250,F,5,EDDF,13:00,0:00,260,F,6,KJFK";
    for (const EditionKind edition : {EditionKind::Fs2004, EditionKind::Fsx}) {
        ScriptedRandom random;
        const auto result =
            generator::retime_flight_plans(edition, {untimed, kReadBack}, "EDDF", 60, random);
        // One kept plan gives one Fs2004 line, or a six-line Fsx block with its closing empty
        // line.
        EXPECT_EQ(result.lines.size(), edition == EditionKind::Fsx ? 6u : 1u);
        for (const std::string& line : result.lines) {
            EXPECT_EQ(line.find("KJFK"), std::string::npos) << line;
        }
        EXPECT_EQ(result.left_out, (std::vector<generator::LeftOutPlan>{generator::left_out_plan(
                                       1, untimed, LeftOutReason::Untimed)}));
        ASSERT_EQ(result.kept.size(), 1u);
        // The kept plan keeps its own line number, 2, even though the plan before it was left out.
        EXPECT_EQ(result.kept[0].line, 2u);
    }
}

}  // namespace
