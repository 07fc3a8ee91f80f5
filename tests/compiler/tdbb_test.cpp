/*
 * Checks the airport-database, aircraft-type and schedule parsers, the command-line parser and
 * `run_tdbb`, which reads those inputs and writes a traffic file. The parser tests feed CRLF text
 * built by `record` and `schedule` and compare the parsed values and the 1-based line numbers of
 * reported problems. The `TdbbRun` fixture writes every input except the schedules into a
 * temporary folder and fills the output with placeholder text. Each run test then writes its own
 * schedules, calls `run_tdbb` and checks the exit code, the log lines and either the decoded
 * output or that the placeholder is untouched.
 */
#include <gtest/gtest.h>

#include "compiler/tdbb_inputs.h"
#include "compiler/tdbb_run.h"
#include "compiler/traffic_file.h"
#include "platform/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace compiler;
using test_support::slurp;
using test_support::TempDir;

// Record lines as the airport database file holds them: a data-file line, then a block.
std::string record(std::string_view line) {
    // Each record is seven lines: the data-file line, '{', one RUNWAY line, two PARKING lines, '}'
    // and an empty line.
    return std::string(line) +
           "\r\n{\r\n    RUNWAY , 13099, 197, HARD\r\n    PARKING,12.0,RAMP\r\n"
           "    PARKING,12.0,GATE\r\n}\r\n\r\n";
}

const std::string kDatabase = record("AAAA,Alpha Field, Town,XX,XX-1,0.0,0.0,0") +
                              record("BBBB,Bravo,XX,XX-1,N0* 0.00',E1* 0.00',12");
// Fourteen fields in all, with a comma inside the title, ending in CRLF.
const std::string kTypes = "AC1,Slow, One,120,200,260,50,5000,1000,HARD,10,RAMP|GATE,100,no,no\r\n";

// A schedule takes the identity line, '{', one line per leg, '}' and an empty line. With two legs
// that makes six lines.
std::string schedule(std::string_view identity, std::string_view legs) {
    return std::string(identity) + "\r\n{\r\n" + std::string(legs) + "}\r\n\r\n";
}

TEST(TdbbInputs, AirportDatabaseRecordsAndTheirBlocks) {
    // The appended lines are 15 ('}' with no open block), 16 (CCCC, latitude 95) and 17 (a '{'
    // that is never closed).
    const auto lines =
        platform::split_lines(kDatabase + "}\r\nCCCC,Charlie,XX,XX-1,95.0,1.0,0\r\n{\r\n");
    const AirportDatabase db = parse_airport_database(lines);
    // Coordinates are in millionths of a degree, so BBBB's "E1* 0.00'" becomes 1'000000. CCCC is
    // absent because its latitude is refused.
    EXPECT_EQ(db.airports, (std::vector<Airport>{{"AAAA", 0, 0, 0}, {"BBBB", 0, 1'000000, 12}}))
        << "a name with a comma leaves the last three fields in place";
    ASSERT_EQ(db.problems.size(), 3u);
    EXPECT_EQ(db.problems[0].line, 15u);
    EXPECT_EQ(db.problems[0].what, "'}' without '{'");
    EXPECT_EQ(db.problems[1].line, 16u);
    EXPECT_EQ(db.problems[1].what, "bad latitude '95.0'");
    EXPECT_EQ(db.problems[2].what, "'{' not closed at the end of the file");
}

TEST(TdbbInputs, AircraftTypeTitleMayHoldCommas) {
    // The expected title keeps its comma, so the twelve fields after the title are counted back
    // from the end of the line.
    auto t = parse_aircraft_type(
        "AC2,Airliner 2 Blue,171,200,260,50,5000,1000,HARD,10,RAMP|GATE,100,no,no");
    EXPECT_EQ(t.value, (Aircraft{"AC2", 171, "Airliner 2 Blue"}));
    // The substring drops the trailing CRLF of `kTypes`. The title "Slow, One" is read through its
    // comma.
    EXPECT_EQ(parse_aircraft_type(kTypes.substr(0, kTypes.size() - 2)).value,
              (Aircraft{"AC1", 120, "Slow, One"}));
    // Too few fields gives no value, as does a non-numeric speed in the next call.
    EXPECT_FALSE(parse_aircraft_type("AC2,Airliner,171,200,260").value);
    EXPECT_FALSE(
        parse_aircraft_type("AC2,Airliner,fast,200,260,50,5000,1000,HARD,10,RAMP,100,no,no").value);
}

TEST(TdbbInputs, SchedulesWithLegsAndBrokenOnesDropped) {
    // The lines fall as follows: AC3 on 1–6, AC4 on 7–12 (bad leg on 10), AC5 on 13–17, AC6 on 18
    // with no '{', AC7 on 19–22 with no legs, AC8 on 23–27, and AC9 on 28, opened on 29 but never
    // closed.
    const std::string text =
        schedule("AC3,FDD4711,50,ONE_DAY,IFR", "0320,EDDF,250,9120\r\n0600,EGLL,260,311\r\n") +
        schedule("AC4,BAD,50,ONE_DAY,IFR", "0320,EDDF,250,9120\r\n25:00,EGLL,260,311\r\n") +
        schedule("AC5,WEEKLY,50,WEEKLY,IFR", "0320,EDDF,250,9120\r\n") +
        "AC6,NOBRACE,50,ONE_DAY,IFR\r\n" + schedule("AC7,EMPTY,50,ONE_DAY,IFR", "") +
        schedule("AC8,LAST,100,ONE_DAY,VFR", "2359,EDDF,10,1\r\n") +
        "AC9,OPEN,50,ONE_DAY,IFR\r\n{\r\n";
    const Schedules s = parse_schedules(platform::split_lines(text));
    ASSERT_EQ(s.schedules.size(), 2u);
    // A schedule records the line of its identity, not of its '{'.
    EXPECT_EQ(s.schedules[0].line, 1u);
    const PlanInput& p = s.schedules[0].plan;
    EXPECT_EQ(p.aircraft, "AC3");
    EXPECT_EQ(p.registration, "FDD4711");
    EXPECT_EQ(p.percent, 50);
    ASSERT_EQ(p.legs.size(), 2u);
    // "0320" has no colon and is read as 3 × 60 + 20 = 200 minutes. "0600" on the next leg gives
    // 360.
    EXPECT_EQ(p.legs[0].departure, 200);
    EXPECT_EQ(p.legs[0].destination, "EDDF");
    EXPECT_EQ(p.legs[1].departure, 360);
    EXPECT_EQ(p.legs[1].flight_number, 311u);
    // Only AC3 and AC8 survive. A bad leg drops its whole schedule, so AC4 is missing as well.
    EXPECT_EQ(s.schedules[1].plan.registration, "LAST");
    EXPECT_EQ(s.schedules[1].plan.rules, FlightRules::Vfr);

    std::vector<std::string> problems;
    for (const auto& pr : s.problems) problems.push_back(std::to_string(pr.line) + " " + pr.what);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "10 bad departure time '25:00'",
                            "13 unsupported period 'WEEKLY'",
                            "18 schedule line not followed by '{'",
                            "19 schedule without legs",
                            "28 schedule not closed with '}'",
                        }));
}

TEST(TdbbCommandLine, TheEightParts) {
    // Values in double quotes keep their spaces once the quotes are removed. `/AutoSchedule=No` is
    // accepted and sets no checked option.
    const auto cmd = parse_tdbb_arguments({
        "/Airports=\"/p g/zandor/airports_Temp.dat\"",
        "/countries=\"/p g/countries_regions.csv\"",
        "/AircraftTypes=\"/p g/zandor/aircraft_Temp.dat\"",
        "/Schedules=\"/p g/zandor/Flightplans_Temp.dat\"",
        "/Output=\"/fsx/Scenery/World/Scenery/Traffic_EDDF.bgl\"",
        "/AutoSchedule=No",
        "/log=\"/p g/logfile.txt\"",
    });
    ASSERT_EQ(cmd.kind, TdbbCommand::Kind::Run) << cmd.error;
    EXPECT_EQ(cmd.options.airports, "/p g/zandor/airports_Temp.dat");
    EXPECT_EQ(cmd.options.countries, "/p g/countries_regions.csv");
    EXPECT_EQ(cmd.options.aircraft_types, "/p g/zandor/aircraft_Temp.dat");
    EXPECT_EQ(cmd.options.schedules, "/p g/zandor/Flightplans_Temp.dat");
    EXPECT_EQ(cmd.options.output, "/fsx/Scenery/World/Scenery/Traffic_EDDF.bgl");
    EXPECT_EQ(cmd.options.log, "/p g/logfile.txt");

    // Switch names match in any letter case. Leaving out `/log` still gives `Run`.
    const std::vector<std::string> complete = {"/airports=a", "/COUNTRIES=c", "/aircrafttypes=t",
                                               "/schedules=s", "/output=o"};
    EXPECT_EQ(parse_tdbb_arguments(complete).kind, TdbbCommand::Kind::Run) << "no log is needed";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* error;
    };
    // Each error is matched as a substring of `r.error`. Only the first `Case` relies on a
    // required switch being missing.
    const Case bad[] = {
        {"no output",
         {"/Airports=a", "/countries=c", "/AircraftTypes=t", "/Schedules=s"},
         "/Output= is missing"},
        {"auto schedule", {"/AutoSchedule=Yes"}, "only /AutoSchedule=No"},
        {"unknown", {"/Airports=a", "/Verbose"}, "unknown argument '/Verbose'"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.name);
        const auto r = parse_tdbb_arguments(c.args);
        EXPECT_EQ(r.kind, TdbbCommand::Kind::Invalid);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

class TdbbRun : public ::testing::Test {
  protected:
    // `dir_.write` returns the full path of the file it writes. `dir_.path()` is joined directly
    // to relative names, so it ends in a separator.
    TdbbRun() {
        o_.airports = dir_.write("zandor/airports_Temp.dat", kDatabase);
        o_.countries = dir_.write("countries_regions.csv", "code,name\r\nXX,Nowhere\r\n");
        o_.aircraft_types = dir_.write("zandor/aircraft_Temp.dat", kTypes);
        // The schedules path is set but no file is written, so each test writes its own. The
        // missing-input test relies on its absence.
        o_.schedules = dir_.path() + "zandor/Flightplans_Temp.dat";
        // The output is prefilled so a test can tell a replaced output from an untouched one.
        o_.output = dir_.write("Scenery/Traffic_EDDF.bgl", "earlier traffic");
        o_.log = dir_.path() + "logfile.txt";
    }
    TempDir dir_{"tdbb test"};
    TdbbOptions o_;
};

TEST_F(TdbbRun, ChecksSchedulesAgainstAircraftAndAirportsAndReplacesTheOutput) {
    dir_.write("zandor/Flightplans_Temp.dat",
               schedule("AC1,GOOD,50,ONE_DAY,IFR", "2330,AAAA,250,1\r\n1100,BBBB,260,2\r\n") +
                   schedule("AC9,NOTYPE,50,ONE_DAY,IFR", "0500,AAAA,250,1\r\n") +
                   schedule("AC1,NOFIELD,50,ONE_DAY,IFR", "0500,ZZZZ,250,1\r\n"));
    const auto outcome = run_tdbb(o_);
    EXPECT_EQ(outcome.code, ExitCode::LinesSkipped);
    const std::string log = slurp(o_.log);
    EXPECT_NE(log.find("Flightplans_Temp.dat line 7: unknown aircraft AC9; line skipped"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Flightplans_Temp.dat line 12: unknown airport ZZZZ; line skipped"),
              std::string::npos)
        << log;

    const auto t = read_traffic_file(o_.output);
    ASSERT_TRUE(t.file) << t.error;
    EXPECT_EQ(t.file->producer, Producer::TrafficDatabaseBuilder);
    ASSERT_EQ(t.file->plans.size(), 1u);
    // Legs carry airport indices, so the first leg runs from BBBB (1), the last leg's destination,
    // to AAAA (0). Both legs arrive 60 minutes after departure, and 1410 + 60 wraps past 1440 to
    // 30.
    EXPECT_EQ(t.file->plans[0].legs, (std::vector<Leg>{{1, 0, kEveryDay, 1410, 30, 250, 1, 0},
                                                       {0, 1, kEveryDay, 660, 720, 260, 2, 0}}))
        << "arrivals worked out from 60 NM at 120 kn and the allowance, over midnight";
}

// A generation's airport database over 64 MB (a few thousand partners) was refused as too
// large to read, and nothing was installed.
TEST_F(TdbbRun, AirportDatabaseLargerThanOrdinaryInputsIsRead) {
    std::string parking;
    while (parking.size() < (66u << 20)) parking += "    PARKING,12.0,RAMP\r\n";
    dir_.write("zandor/airports_Temp.dat", "AAAA,Alpha Field, Town,XX,XX-1,0.0,0.0,0\r\n{\r\n" +
                                               parking + "}\r\n\r\n" +
                                               record("BBBB,Bravo,XX,XX-1,N0* 0.00',E1* 0.00',12"));
    dir_.write("zandor/Flightplans_Temp.dat",
               schedule("AC1,GOOD,50,ONE_DAY,IFR", "2330,AAAA,250,1\r\n1100,BBBB,260,2\r\n"));
    EXPECT_EQ(run_tdbb(o_).code, ExitCode::Success) << slurp(o_.log);
    const auto t = read_traffic_file(o_.output);
    ASSERT_TRUE(t.file) << t.error;
    EXPECT_EQ(t.file->plans.size(), 1u);
}

// An airport database with LF-only line ends was read as no airports at all.
TEST_F(TdbbRun, EveryInputAcceptsCrLfAndLfLineEnds) {
    // Replaces every CRLF in `text` with `end`, one match at a time, erasing what it has copied.
    // Text after the last CRLF is appended unchanged.
    const auto with_ends = [](std::string text, const char* end) {
        std::string out;
        for (size_t at = 0; (at = text.find("\r\n")) != std::string::npos;) {
            out += text.substr(0, at) + end;
            text.erase(0, at + 2);
        }
        return out + text;
    };
    // Parking lines enough for the database to span several of the reader's chunks.
    std::string parking;
    while (parking.size() < (300u << 10)) parking += "    PARKING,12.0,RAMP\r\n";
    const std::string database = "AAAA,Alpha Field, Town,XX,XX-1,0.0,0.0,0\r\n{\r\n" + parking +
                                 "}\r\n\r\n" + record("BBBB,Bravo,XX,XX-1,N0* 0.00',E1* 0.00',12");
    const std::string plans =
        schedule("AC1,GOOD,50,ONE_DAY,IFR", "2330,AAAA,250,1\r\n1100,BBBB,260,2\r\n");
    // Lone CR is tried as well as CRLF and LF. The countries file keeps the fixture's CRLF
    // throughout.
    for (const char* end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        dir_.write("zandor/airports_Temp.dat", with_ends(database, end));
        dir_.write("zandor/aircraft_Temp.dat", with_ends(kTypes, end));
        dir_.write("zandor/Flightplans_Temp.dat", with_ends(plans, end));
        // Each pass overwrites the output, so the checks that follow see only this pass's result.
        EXPECT_EQ(run_tdbb(o_).code, ExitCode::Success) << slurp(o_.log);
        const auto t = read_traffic_file(o_.output);
        ASSERT_TRUE(t.file) << t.error;
        // Both airports are kept in every line-end form, including AAAA with its long block of
        // parking lines.
        EXPECT_EQ(t.file->airports.size(), 2u);
        EXPECT_EQ(t.file->plans.size(), 1u);
    }
}

TEST_F(TdbbRun, MissingInputOrNoScheduleLeavesTheEarlierOutput) {
    {
        // The three scopes share the fixture and run in order. Each one changes one more input, so
        // the next failure comes from a different check.
        SCOPED_TRACE("schedules file missing");
        EXPECT_EQ(run_tdbb(o_).code, ExitCode::InputUnreadable);
        EXPECT_NE(slurp(o_.log).find("ERROR: cannot read"), std::string::npos);
    }
    {
        SCOPED_TRACE("countries file missing");
        dir_.write("zandor/Flightplans_Temp.dat",
                   schedule("AC1,GOOD,50,ONE_DAY,IFR", "0500,AAAA,250,1\r\n"));
        o_.countries = dir_.path() + "none.csv";
        // The schedules are valid here, so the exit code comes from the countries file alone.
        EXPECT_EQ(run_tdbb(o_).code, ExitCode::InputUnreadable);
    }
    {
        SCOPED_TRACE("no schedule passes the checks");
        o_.countries = dir_.path() + "countries_regions.csv";
        dir_.write("zandor/Flightplans_Temp.dat",
                   schedule("AC9,NOTYPE,50,ONE_DAY,IFR", "0500,AAAA,250,1\r\n"));
        // The only schedule names an unknown aircraft. Nothing passes the checks, which gives a
        // different code from a skipped line.
        EXPECT_EQ(run_tdbb(o_).code, ExitCode::NothingToCompile);
    }
    // None of the three failed runs replaced the output.
    EXPECT_EQ(slurp(o_.output), "earlier traffic");
}

}  // namespace
