/*
 * Checks `run_zandor` end to end in a `CompilerFolder` holding settings, airport, aircraft and
 * flight-plan files. A run reads the inputs, logs and skips bad lines, and writes worked-out
 * arrivals back into the flight-plan file. It then writes the traffic file into the target folder.
 * The tests also cover settings-derived folders, the command-line parser and the naming of the
 * traffic file.
 */
#include "compiler/zandor_run.h"

#include <gtest/gtest.h>

#include <functional>

#include "compiler/traffic_file.h"
#include "platform/directory.h"
#include "platform/text_file.h"
#include "tests/compiler/compiler_fixture.h"

namespace {

using namespace compiler;
using compiler_test::CompilerFolder;
using test_support::slurp;

// Targets the fixture's scenery folder and turns on compilation. `keep_arrivals` corresponds to
// `/na`.
ZandorOptions compile_into(const CompilerFolder& f, bool keep_arrivals = false) {
    ZandorOptions o;
    o.source_folder = f.program();
    o.target_folder = f.scenery();
    o.compile = true;
    o.keep_arrivals = keep_arrivals;
    return o;
}

// A failed read is recorded with `EXPECT` and an empty `TrafficFile` is returned, so the calling
// test goes on to its own checks.
TrafficFile installed(const CompilerFolder& f) {
    auto decoded = read_traffic_file(f.traffic_file());
    EXPECT_TRUE(decoded.file) << decoded.error;
    return decoded.file.value_or(TrafficFile{});
}

// True if any line contains `text` as a substring.
bool contains(const std::vector<std::string>& lines, std::string_view text) {
    for (const auto& l : lines) {
        if (l.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(ZandorRun, WorksOutArrivalsWritesThemInPlaceAndCompiles) {
    CompilerFolder f;
    // The second plan departs before midnight and arrives after it.
    f.plans(
        "AC#1,AAA1,50%,24h,IFR,5:00,0:00,250,F,11,AAAA,17:00,0:00,260,F,12,BBBB\r\n"
        "AC#1,AAA2,50%,24h,IFR,23:30,0:00,250,F,21,AAAA,11:00,0:00,260,F,22,BBBB\r\n");
    const auto outcome = run_zandor(f.program(), compile_into(f));
    EXPECT_EQ(outcome.code, ExitCode::Success);
    // Each leg takes 60 minutes, so 23:30 becomes 0:30. Fields that already held a time keep the
    // rest of the line unchanged.
    EXPECT_EQ(f.read("Flightplans_EDDF.txt"),
              "AC#1,AAA1,50%,24h,IFR,5:00,6:00,250,F,11,AAAA,17:00,18:00,260,F,12,BBBB\r\n"
              "AC#1,AAA2,50%,24h,IFR,23:30,0:30,250,F,21,AAAA,11:00,12:00,260,F,22,BBBB\r\n");

    const TrafficFile t = installed(f);
    EXPECT_EQ(t.producer, Producer::Zandor);
    EXPECT_EQ(t.aircraft, (std::vector<Aircraft>{{"AC#1", 120, "Slow One"}}));
    ASSERT_EQ(t.airports.size(), 2u);
    ASSERT_EQ(t.plans.size(), 2u);
    EXPECT_EQ(t.plans[1].registration, "AAA2");
    // Departure 1410 (23:30) plus 60 minutes gives 1470, which wraps past 1440 to arrival 30.
    EXPECT_EQ(t.plans[1].legs, (std::vector<Leg>{{1, 0, kEveryDay, 1410, 30, 250, 21, 0},
                                                 {0, 1, kEveryDay, 660, 720, 260, 22, 0}}))
        << "the first leg comes from the last leg's destination; 0:30 is on the next day";
    // The log file matches the in-memory log line for line, each line ending in CRLF.
    EXPECT_EQ(slurp(f.program() + "zandor.log"), [&] {
        std::string all;
        for (const auto& l : outcome.log.lines()) all += l + "\r\n";
        return all;
    }());
}

TEST(ZandorRun, GivenArrivalsAreKept) {
    const std::string plans =
        "AC#1,AAA1,50%,24h,IFR,3:20,@5:00,250,F,11,AAAA,6:00,@7:40,260,F,12,BBBB\r\n"
        "AC#1,AAA2,50%,24h,IFR,3:20,0:00,250,F,11,AAAA,6:00,@7:40,260,F,12,BBBB\r\n";
    {
        // Without '@', "0:00" is still kept as arrival 0 when `/na` is set, and it is flagged as
        // given.
        SCOPED_TRACE("/na keeps every arrival and leaves the file as it was");
        CompilerFolder f;
        f.plans(plans);
        EXPECT_EQ(run_zandor(f.program(), compile_into(f, true)).code, ExitCode::Success);
        EXPECT_EQ(f.read("Flightplans_EDDF.txt"), plans);
        const TrafficFile t = installed(f);
        ASSERT_EQ(t.plans.size(), 2u);
        EXPECT_EQ(t.plans[0].legs[0].arrival, 300);
        EXPECT_EQ(t.plans[1].legs[0].arrival, 0);
        EXPECT_EQ(t.plans[1].legs[0].flags, kArrivalGiven);
    }
    {
        SCOPED_TRACE("without /na only arrivals without @ are worked out");
        CompilerFolder f;
        f.plans(plans);
        EXPECT_EQ(run_zandor(f.program(), compile_into(f)).code, ExitCode::Success);
        // Only AAA2's first arrival lacks '@'. It becomes 3:20 + 60 minutes = 4:20.
        EXPECT_EQ(f.read("Flightplans_EDDF.txt"),
                  "AC#1,AAA1,50%,24h,IFR,3:20,@5:00,250,F,11,AAAA,6:00,@7:40,260,F,12,BBBB\r\n"
                  "AC#1,AAA2,50%,24h,IFR,3:20,4:20,250,F,11,AAAA,6:00,@7:40,260,F,12,BBBB\r\n");
    }
}

TEST(ZandorRun, BadLinesAreLoggedAndSkippedAndTheRestCompiled) {
    CompilerFolder f;
    f.write("Airports_EDDF.txt", std::string(compiler_test::kAirports) +
                                     "CCCC,N0* 0.00',E2* 0.00'\r\n"
                                     "AAAA,N9* 0.00',E9* 0.00',0\r\n");
    // AC#2 with speed 0 is accepted as a line. Only the plan that uses it is skipped, for lack of
    // a cruise speed.
    f.write("Aircraft_EDDF.txt", std::string(compiler_test::kAircraft) +
                                     "AC#2,0,\"No Speed\"\r\n"
                                     "AC#3,fast,\"Bad Speed\"\r\n");
    const std::string plans =
        "AC#1,GOOD,50%,24h,IFR,5:00,0:00,250,F,11,AAAA,17:00,0:00,260,F,12,BBBB\r\n"
        "AC#1,NOAIRPORT,50%,24h,IFR,5:00,0:00,250,F,11,AAAA,17:00,0:00,260,F,12,CCCC\r\n"
        "AC#7,NOAIRCRAFT,50%,24h,IFR,5:00,0:00,250,F,11,AAAA,17:00,0:00,260,F,12,BBBB\r\n"
        "AC#1,BADTIME,50%,24h,IFR,5:75,0:00,250,F,11,AAAA,17:00,0:00,260,F,12,BBBB\r\n"
        "AC#1,SHORT,50%,24h,IFR,5:00,0:00,250,F,11,AAAA,17:00,0:00,260,F,12\r\n"
        "\r\n"
        "AC#2,NOSPEED,50%,24h,IFR,5:00,0:00,250,F,11,AAAA,17:00,0:00,260,F,12,BBBB\r\n";
    f.plans(plans);
    const auto outcome = run_zandor(f.program(), compile_into(f));
    EXPECT_EQ(outcome.code, ExitCode::LinesSkipped);

    const auto log =
        platform::read_lines(f.program() + "zandor.log").value_or(std::vector<std::string>{});
    for (const char* expected : {
             "Airports_EDDF.txt line 3: expected 4 fields, found 3; line skipped",
             "Airports_EDDF.txt line 4: airport AAAA listed before; the first line is used",
             "Aircraft_EDDF.txt line 3: bad cruise speed 'fast'; line skipped",
             "Flightplans_EDDF.txt line 2: unknown airport CCCC; line skipped",
             "Flightplans_EDDF.txt line 3: unknown aircraft AC#7; line skipped",
             "Flightplans_EDDF.txt line 4: bad departure time '5:75'; line skipped",
             "Flightplans_EDDF.txt line 5: wrong number of fields (16); line skipped",
             "Flightplans_EDDF.txt line 7: aircraft AC#2 has no cruise speed; line skipped",
         }) {
        EXPECT_TRUE(contains(log, expected)) << expected;
    }
    // The count is seven: one airport line, one aircraft line and five plan lines. The repeated
    // AAAA is logged but is not counted among them.
    EXPECT_EQ(outcome.log.skipped_count(), 7u);

    const TrafficFile t = installed(f);
    ASSERT_EQ(t.plans.size(), 1u);
    EXPECT_EQ(t.plans[0].registration, "GOOD");
    // The first AAAA line is kept, with latitude 0. The repeat's N9 is not used.
    EXPECT_EQ(t.airports[0].latitude, 0) << "the first AAAA line is used";
    const auto lines = platform::split_lines(f.read("Flightplans_EDDF.txt"));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "AC#1,GOOD,50%,24h,IFR,5:00,6:00,250,F,11,AAAA,17:00,18:00,260,F,12,BBBB");
    // The file keeps all seven lines. Only the good plan is retimed.
    EXPECT_EQ(platform::split_lines(plans)[2], lines[2]) << "a skipped line stays as written";
}

TEST(ZandorRun, FailuresLeaveTheEarlierTrafficFile) {
    const std::string good_plan =
        "AC#1,GOOD,50%,24h,IFR,5:00,0:00,250,F,11,AAAA,17:00,0:00,260,F,12,BBBB\r\n";
    struct Case {
        const char* name;
        std::function<void(const CompilerFolder&)> spoil;
        ExitCode code;
        const char* logged;
    };
    const Case cases[] = {
        {"no settings file",
         [](const CompilerFolder& f) { platform::remove_file(f.program() + "zandor.ini"); },
         ExitCode::BadSettings, "zandor.ini not found"},
        {"no flight-plan key",
         [](const CompilerFolder& f) {
             f.settings(
                 "[General]\r\nSelectedAirportsFile=Airports_EDDF.txt\r\n"
                 "SelectedAircraftFile=Aircraft_EDDF.txt\r\n");
         },
         ExitCode::BadSettings, "SelectedFlightPlansFile is not set"},
        {"no flight-plan file",
         [](const CompilerFolder& f) {
             platform::remove_file(f.program() + "Flightplans_EDDF.txt");
         },
         ExitCode::InputUnreadable, "cannot read"},
        {"no aircraft file",
         [](const CompilerFolder& f) { platform::remove_file(f.program() + "Aircraft_EDDF.txt"); },
         ExitCode::InputUnreadable, "cannot read"},
        {"every plan bad", [](const CompilerFolder& f) { f.plans("AC#1,X,50%\r\n"); },
         ExitCode::NothingToCompile, "no flight plan to compile"},
    };
    // Each case starts from a fresh folder with a good plan and placeholder traffic. After
    // spoiling one input, it checks the exit code, the placeholder and a log substring.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompilerFolder f;
        f.plans(good_plan);
        f.dir().write("Sim/Scenery/World/Scenery/Traffic_EDDF.bgl", "earlier traffic");
        c.spoil(f);
        const auto outcome = run_zandor(f.program(), compile_into(f));
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(slurp(f.traffic_file()), "earlier traffic");
        EXPECT_NE(slurp(f.program() + "zandor.log").find(c.logged), std::string::npos);
    }

    SCOPED_TRACE("target folder missing");
    CompilerFolder f;
    f.plans(good_plan);
    ZandorOptions o = compile_into(f);
    // The target folder does not exist, so writing fails and no traffic file appears there.
    o.target_folder = f.dir().path() + "nowhere/";
    EXPECT_EQ(run_zandor(f.program(), o).code, ExitCode::OutputFailed);
    EXPECT_EQ(slurp(f.dir().path() + "nowhere/Traffic_EDDF.bgl"), "<missing>");
}

TEST(ZandorRun, FoldersFromTheSettingsFile) {
    CompilerFolder f;
    f.plans("AC#1,GOOD,50%,24h,IFR,5:00,0:00,250,F,11,AAAA,17:00,0:00,260,F,12,BBBB\r\n");
    // The inputs in "zandor" named as "Zandor\" with backslashes; the target from the simulator.
    const std::string base = f.dir().path() + "Program Folder";
    // Spaces around '=' are accepted. The source folder is written with backslashes and "Zandor",
    // yet the inputs are found in the fixture's "zandor" folder. The traffic file lands under the
    // folder given by `FS2004Folder`.
    f.settings(
        "[General]\r\n"
        "UserDefinedSourceFolder=" +
        base +
        "\\Zandor\\\r\n"
        "ActiveSourceFolder = USER_DEFINED\r\n"
        "SelectedAirportsFile = Airports_EDDF.txt\r\n"
        "SelectedAircraftFile = Aircraft_EDDF.txt\r\n"
        "SelectedFlightPlansFile = Flightplans_EDDF.txt\r\n"
        "FS2004Folder=" +
        f.dir().path() + "Sim\\\r\n");
    // No source or target folder is set, so both must come from the settings file.
    ZandorOptions o;
    o.compile = true;
    EXPECT_EQ(run_zandor(f.program(), o).code, ExitCode::Success);
    EXPECT_EQ(installed(f).plans.size(), 1u);
}

TEST(ZandorCommandLine, OneTokenPerArgument) {
    // A switch and its value form a single token, and names match in any letter case. `/na` sets
    // `keep_arrivals`.
    const auto cmd = parse_zandor_arguments(
        {"/sf\"C:\\My Sim\\zandor\\\"", "/CO", "/na", "/tf\"C:\\FS9\\Scenery\\World\\Scenery\\\""});
    ASSERT_EQ(cmd.kind, ZandorCommand::Kind::Run) << cmd.error;
    EXPECT_EQ(cmd.options.source_folder, "C:\\My Sim\\zandor\\");
    EXPECT_EQ(cmd.options.target_folder, "C:\\FS9\\Scenery\\World\\Scenery\\");
    EXPECT_TRUE(cmd.options.compile);
    EXPECT_TRUE(cmd.options.keep_arrivals);

    const auto dump = parse_zandor_arguments({"--dump", "Traffic_EDDF.bgl"});
    EXPECT_EQ(dump.kind, ZandorCommand::Kind::Dump);
    EXPECT_EQ(dump.dump_path, "Traffic_EDDF.bgl");

    // Refused: no arguments, an unknown switch, an empty source folder, `--dump` with no path or
    // two paths, and "co" without its slash.
    for (const auto& bad : std::vector<std::vector<std::string>>{
             {}, {"/co", "/x"}, {"/sf\"\""}, {"--dump"}, {"--dump", "a", "b"}, {"co"}}) {
        EXPECT_EQ(parse_zandor_arguments(bad).kind, ZandorCommand::Kind::Invalid);
    }
}

TEST(ZandorCommandLine, TrafficFileNamedAfterTheFlightPlanFile) {
    // Any folder part is dropped. A leading "Flightplans_" in any letter case is replaced with
    // "Traffic_", and ".txt" becomes ".bgl". A name without that prefix just gets "Traffic_" in
    // front.
    EXPECT_EQ(traffic_file_name("Flightplans_EDDF.txt"), "Traffic_EDDF.bgl");
    EXPECT_EQ(traffic_file_name("FlightPlans_Temp.txt"), "Traffic_Temp.bgl");
    EXPECT_EQ(traffic_file_name("sub\\Flightplans_ED_X.txt"), "Traffic_ED_X.bgl");
    EXPECT_EQ(traffic_file_name("plans.txt"), "Traffic_plans.bgl");
}

}  // namespace
