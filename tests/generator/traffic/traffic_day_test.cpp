#include "generator/traffic/traffic_day.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "generator/traffic/generation_run.h"

#include "platform/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

using generator::DayCount;
using generator::DayPlan;
using generator::TrafficDay;

DayPlan plan(int aircraft, const char* partner, long long a1, long long d2) {
    // The other two times do not enter the figures; they are kept in the file.
    return {aircraft, "FDD" + std::to_string(a1), partner, {a1 - 100, a1, d2, d2 + 100}};
}

// Time on ground 120. The second plan's stay crosses midnight, the third lands at 24:00 (the
// re-timing gives 1440 for a slot at midnight).
TrafficDay sample_day() {
    TrafficDay day;
    day.main_airport = "EDDF";
    day.traffic_file = "Traffic_EDDF.bgl";
    day.made = "2026-12-13 14:02";
    day.time_between = 15;
    day.time_on_ground = 120;
    day.aircraft = {"Airliner One", "Freighter Three"};
    day.plans = {plan(1, "EGLL", 300, 420), plan(2, "LFPG", 1400, 1520),
                 plan(1, "EGLL", 1440, 1560), plan(1, "KJFK", 330, 450)};
    return day;
}

TEST(DayFigures, ArrivalsDeparturesAndTheGroundCountOverTheDay) {
    const auto f = generator::day_figures(sample_day());
    EXPECT_EQ(f.arrivals, (std::vector<int>{0, 300, 330, 1400}));
    EXPECT_EQ(f.departures, (std::vector<int>{80, 120, 420, 450}));

    // On the ground from the arrival minute up to, not including, the departure minute.
    const struct {
        int minute;
        int on_ground;
    } cases[] = {{0, 2},   {79, 2},  {80, 1},  {119, 1}, {120, 0}, {299, 0},  {300, 1},  {329, 1},
                 {330, 2}, {419, 2}, {420, 1}, {449, 1}, {450, 0}, {1399, 0}, {1400, 1}, {1439, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minute);
        EXPECT_EQ(f.on_ground[static_cast<size_t>(c.minute)], c.on_ground);
    }
    EXPECT_EQ(f.most_on_ground, 2);
    EXPECT_EQ(f.most_on_ground_at, 0);

    EXPECT_EQ(f.partners, (std::vector<DayCount>{{"EGLL", 4}, {"KJFK", 2}, {"LFPG", 2}}));
    EXPECT_EQ(f.aircraft_types,
              (std::vector<DayCount>{{"Airliner One", 3}, {"Freighter Three", 1}}));
    EXPECT_EQ(f.flight_plans, 4);
    EXPECT_EQ(f.flights, 8);
}

TEST(DayFigures, AnEmptyDayHasNothingOnTheGround) {
    TrafficDay day = sample_day();
    day.plans.clear();
    const auto f = generator::day_figures(day);
    EXPECT_TRUE(f.arrivals.empty());
    EXPECT_EQ(f.most_on_ground, 0);
    EXPECT_TRUE(f.partners.empty());
}

TEST(DayPlan, IsTheCompiledLineMovedAsTheRetimingMovesIt) {
    // Slot 5:00, the compiler worked out 100 minutes; time on ground 60.
    const auto p = generator::day_plan(
        "AC#2,FDD4711,50%,24h,IFR,5:00,6:40,250,F,1234,EDDF,17:00,0:00,260,F,777,EGLL ", 60);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (DayPlan{2, "FDD4711", "EGLL", {200, 300, 360, 460}}));

    EXPECT_FALSE(generator::day_plan("AC#2,FDD4711,50%,24h,IFR,5:00,640,250,F,1,EDDF,EGLL", 60));
    EXPECT_FALSE(generator::day_plan("AC#2,FDD4711,5:00,6:40", 60));
}

TEST(DayFile, KeepsTheDayAndIsNamedAfterTheTrafficFile) {
    test_support::TempDir dir;
    const std::string path = generator::day_file_path(dir.path(), "Traffic_EDDF.bgl");
    EXPECT_EQ(path, dir.path() + "Traffic_EDDF.day");
    EXPECT_EQ(generator::day_file_path_for_shown(dir.path(), "Traffic_EDDF"), path);

    TrafficDay day = sample_day();
    day.aircraft[1] = "Tab\tin a title";  // a tab would split the line; it becomes a blank
    ASSERT_TRUE(generator::write_day_file(path, day));
    const auto read = generator::read_day_file(path);
    ASSERT_TRUE(read.day) << read.error;
    day.aircraft[1] = "Tab in a title";
    EXPECT_EQ(*read.day, day);
}

TEST(DayFile, ADamagedOrMissingFileGivesItsReason) {
    const std::string good = generator::day_file_text(sample_day());
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"empty", "", "not a traffic day file"},
        {"other header", replaced("day 1", "day 2"), "not a traffic day file"},
        {"time past two days", replaced("\t200\t", "\t2880\t"), "line 8 is damaged"},
        {"field missing", replaced("\tEGLL\t200", "\t200"), "line 8 is damaged"},
        {"aircraft out of order", replaced("aircraft\t2", "aircraft\t3"), "line 7 is damaged"},
        {"unknown key", good + "weather\tfine\r\n", "line 12 is damaged"},
        {"times out of range", replaced("times\t15", "times\t0"), "line 5 is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = generator::parse_day_file(c.text);
        EXPECT_FALSE(read.day);
        EXPECT_EQ(read.error, c.error);
    }

    test_support::TempDir dir;
    const auto missing = generator::read_day_file(dir.path() + "Traffic_X.day");
    EXPECT_FALSE(missing.day);
    EXPECT_NE(missing.error.find("Traffic_X.day"), std::string::npos);
}

TEST(StatusLine, TellsWhatWasInstalledOrWhyNothingWas) {
    generator::GenerationRun refused;
    refused.input.status = generator::GenerationStatus::Refused;
    refused.input.message = "You must select minimal 2 airports ! ";

    generator::GenerationRun not_started;
    not_started.input.status = generator::GenerationStatus::Written;
    not_started.install.status = generator::InstallStatus::CompilerNotStarted;
    not_started.install.installed_file = "/sim/Scenery/World/Scenery/Traffic_EDDF.bgl";
    not_started.install.message =
        "The traffic compiler could not be started:\n/p/zandor/zandor.exe\nNo traffic file was "
        "installed.";

    generator::GenerationRun installed = not_started;
    installed.install.status = generator::InstallStatus::Installed;
    installed.install.message.clear();
    installed.day = sample_day();
    auto& summary = installed.install.summary;
    summary.flight_plans = 4;
    summary.aircraft = 2;
    summary.partner_airports = 3;
    summary.plans_written = 5;
    summary.left_out = {{2, "AC#1,...", generator::LeftOutReason::TooLong, ""}};
    summary.compiler_log = "/p/zandor/zandor.log";
    installed.day_file_written = true;

    generator::GenerationRun with_notes = installed;
    with_notes.input.missing_aircraft = {"Gone Away"};
    with_notes.day_file = "/p/Traffic_EDDF.day";
    with_notes.day_file_written = false;

    const struct {
        const char* name;
        const generator::GenerationRun& run;
        std::string line;
    } cases[] = {
        {"refused", refused, "Nothing generated: You must select minimal 2 airports !"},
        {"not installed", not_started,
         "Traffic_EDDF.bgl not installed: The traffic compiler could not be started: "
         "/p/zandor/zandor.exe No traffic file was installed."},
        {"installed", installed,
         "Traffic_EDDF.bgl installed 14:02: 4 flight plans, 2 aircraft, 3 partner airports, "
         "arrivals 0:00-23:20; 1 of 5 flight plans left out: 1 too long (see "
         "/p/zandor/zandor.log)"},
        {"quiet notes", with_notes,
         "Traffic_EDDF.bgl installed 14:02: 4 flight plans, 2 aircraft, 3 partner airports, "
         "arrivals 0:00-23:20; 1 of 5 flight plans left out: 1 too long (see "
         "/p/zandor/zandor.log); 1 checked aircraft is no longer in the aircraft catalogue; the "
         "day file could not be written: /p/Traffic_EDDF.day"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(generator::status_line(c.run), c.line);
    }
}

}  // namespace
