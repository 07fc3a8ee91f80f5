/*
 * Checks day_figures, which reduces a TrafficDay's plans to sorted arrival and departure minutes,
 * a per-minute ground count, and counts per partner and aircraft type. It also checks status_line,
 * which turns a GenerationRun's input, install and day-file results into one line. sample_day has
 * four plans: one stays across midnight and one lands at 1440.
 */
#include "generator/traffic/traffic_day.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/traffic/generation_run.h"
#include "tests/generator/traffic/sample_day.h"

namespace {

using generator::DayCount;
using generator::DayPlan;
using generator::TrafficDay;
using traffic_tests::sample_day;

TEST(DayFigures, ArrivalsDeparturesAndTheGroundCountOverTheDay) {
    const auto f = generator::day_figures(sample_day());
    // Minutes are taken modulo a day and then sorted, so 1440 becomes 0, and the departures 1520
    // and 1560 become 80 and 120.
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
    // Two aircraft are also on the ground from 330 to 419, but the earliest minute with the most
    // is the one reported.
    EXPECT_EQ(f.most_on_ground_at, 0);

    // Partners count flights, two per plan, so EGLL's two plans give 4. Aircraft types count
    // plans, matched through the plan's aircraft number starting at 1. Partners come sorted by
    // name, not in plan order.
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

TEST(StatusLine, TellsWhatWasInstalledOrWhyNothingWas) {
    generator::GenerationRun refused;
    refused.input.status = generator::GenerationStatus::Refused;
    // The trailing blank of this message does not appear in the line.
    refused.input.message = "You must select minimal 2 airports ! ";

    generator::GenerationRun not_started;
    not_started.input.status = generator::GenerationStatus::Written;
    not_started.install.status = generator::InstallStatus::CompilerNotStarted;
    not_started.install.installed_file = "/sim/Scenery/World/Scenery/Traffic_EDDF.bgl";
    // Line breaks in the message become single spaces, and only the file name of installed_file is
    // shown.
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
    // Only the count of left-out plans enters the line, set against plans_written as 1 of 5. The
    // compiler log is not shown.
    summary.left_out = {generator::left_out_plan(2, "AC#1,...", generator::LeftOutReason::TooLong)};
    summary.compiler_log = "/p/zandor/zandor.log";
    installed.day_file_written = true;

    generator::GenerationRun with_notes = installed;
    with_notes.input.missing_aircraft = {"Gone Away"};
    with_notes.day_file = "/p/Traffic_EDDF.day";
    with_notes.day_file_written = false;

    // 14:02 is the clock part of day.made. The arrivals 0:00-23:20 are the day's earliest and
    // latest arrival, 0 and 1400. Each quiet note is added after a semicolon.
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
         "arrivals 0:00-23:20; 1 of 5 flight plans left out"},
        {"quiet notes", with_notes,
         "Traffic_EDDF.bgl installed 14:02: 4 flight plans, 2 aircraft, 3 partner airports, "
         "arrivals 0:00-23:20; 1 of 5 flight plans left out; 1 checked aircraft is no longer in "
         "the aircraft catalogue; the "
         "day file could not be written: /p/Traffic_EDDF.day"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(generator::status_line(c.run), c.line);
    }
}

}  // namespace
