// The two built programs started as processes, with the command lines the generator gives
// them, from a program folder whose path holds a blank.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "compiler/exit_code.h"
#include "compiler/traffic_file.h"
#include "platform/process.h"
#include "tests/compiler/compiler_fixture.h"
#include "tests/support/shell.h"

namespace {

using compiler_test::CompilerFolder;
using test_support::slurp;

// Copies a built program into the folder, as the installation lays it out.
std::string install(const char* built, const std::string& folder) {
    // The copy keeps the built file's name and overwrites any earlier copy, so the program runs
    // from the fixture's folder, whose path holds a blank.
    const std::filesystem::path from(built);
    const std::string to = folder + from.filename().string();
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    return to;
}

// Runs one command-line text as the program runner does and waits for its end.
void run(const std::string& command_line) {
    // The text is split into arguments the way the runner splits it, quotes included; a text that
    // fails to parse fails the test here.
    const auto parsed = platform::parse_command_line(command_line);
    ASSERT_TRUE(parsed) << command_line;
    auto process = platform::Process::start(*parsed);
    ASSERT_TRUE(process);
    // Waits up to 20000 ms; a program still running after that fails the test.
    ASSERT_EQ(process->wait_for(20000), platform::Process::Wait::Ended);
    process->close();
}

using test_support::shell;
std::string quoted(const std::string& path) {
    return test_support::shell_quoted(path);
}

TEST(ZandorProgram, CompilesFromAFolderWithABlankAndDumpsTheResult) {
    CompilerFolder f;
    // The fixture's airports lie one degree apart and AC#1 flies 120 kn, so each leg takes 60
    // minutes: 5:00 arrives 6:00 and 17:00 arrives 18:00.
    f.plans("AC#1,AAA1,50%,24h,IFR,5:00,0:00,250,F,11,AAAA,17:00,0:00,260,F,12,BBBB\r\n");
    const std::string zandor = install(ZANDOR_PATH, f.program());

    run("\"" + zandor + "\" /sf\"" + f.program() + "\" /co /tf\"" + f.scenery() + "\"");
    EXPECT_EQ(f.read("Flightplans_EDDF.txt"),
              "AC#1,AAA1,50%,24h,IFR,5:00,6:00,250,F,11,AAAA,17:00,18:00,260,F,12,BBBB\r\n");
    EXPECT_NE(f.read("zandor.log").find("Wrote "), std::string::npos) << "log beside zandor.ini";

    // The @ arrivals are given times; with /na they stay as written, and the dump shows them
    // marked "given".
    f.plans("AC#1,AAA1,50%,24h,IFR,3:20,@5:00,250,F,11,AAAA,6:00,@7:40,260,F,12,BBBB\r\n");
    run("\"" + zandor + "\" /sf\"" + f.program() + "\" /co /na /tf\"" + f.scenery() + "\"");
    const auto [code, listing] = shell(quoted(zandor) + " --dump " + quoted(f.traffic_file()));
    EXPECT_EQ(code, 0);
    EXPECT_NE(listing.find("  AC#1 AAA1  50%  IFR  \"Slow One\"\n"
                           "    BBBB -> AAAA  daily  dep 3:20  arr 5:00 given  FL250  flight 11\n"
                           "    AAAA -> BBBB  daily  dep 6:00  arr 7:40 given  FL260  flight 12\n"),
              std::string::npos)
        << listing;
}

TEST(ZandorProgram, ExitCodesTellWhatWentWrong) {
    CompilerFolder f;
    const std::string zandor = quoted(install(ZANDOR_PATH, f.program()));
    // The /tf switch and its folder are quoted together as one argument, because the folder path
    // holds a blank.
    const std::string scenery = quoted("/tf" + f.scenery());
    EXPECT_EQ(shell(zandor + " /bogus 2>/dev/null").first,
              compiler::to_int(compiler::ExitCode::BadCommandLine));
    // No flight-plan file has been written, so compiling fails as unreadable input.
    EXPECT_EQ(shell(zandor + " /co " + scenery + " >/dev/null").first,
              compiler::to_int(compiler::ExitCode::InputUnreadable))
        << "no flight-plan file";
    // A text file named .bgl is no traffic file, so --dump refuses it with the same code.
    f.write("notes.bgl", "EDDF,N50* 1.98',E8* 34.22',364\r\n");
    EXPECT_EQ(shell(zandor + " --dump " + quoted(f.program() + "notes.bgl") + " 2>/dev/null").first,
              compiler::to_int(compiler::ExitCode::InputUnreadable));
    // None of the failing runs created the traffic file, which slurp reports as "<missing>".
    EXPECT_EQ(slurp(f.traffic_file()), "<missing>");
}

TEST(TrafficDatabaseBuilderProgram, WritesTheOutputAndItsLog) {
    CompilerFolder f;
    // The folder above the compiler folder, holding the countries file and the log file.
    const std::string program = f.dir().path() + "Program Folder/";
    const std::string builder = install(TDBB_PATH, f.program());
    f.write("airports_Temp.dat",
            "AAAA,Alpha,XX,XX-1,0.0,0.0,0\r\n{\r\n    PARKING,12.0,RAMP\r\n}\r\n\r\n"
            "BBBB,Bravo,XX,XX-1,0.0,1.0,0\r\n{\r\n    PARKING,12.0,RAMP\r\n}\r\n\r\n");
    f.write("aircraft_Temp.dat",
            "AC1,Slow One,120,200,260,50,5000,1000,HARD,10,RAMP|GATE,100,no,no\r\n");
    f.write(
        "Flightplans_Temp.dat",
        "AC1,FDD4711,50,ONE_DAY,IFR\r\n{\r\n0500,AAAA,250,9120\r\n1700,BBBB,260,311\r\n}\r\n\r\n");
    f.dir().write("Program Folder/countries_regions.csv", "XX,Nowhere\r\n");
    // An earlier traffic file sits in place; reading the output back as a traffic file below shows
    // the builder replaced it.
    f.dir().write("Sim/Scenery/World/Scenery/Traffic_EDDF.bgl", "earlier traffic");

    run("\"" + builder + "\" /Airports=\"" + f.program() + "airports_Temp.dat\" /countries=\"" +
        program + "countries_regions.csv\" /AircraftTypes=\"" + f.program() +
        "aircraft_Temp.dat\" /Schedules=\"" + f.program() + "Flightplans_Temp.dat\" /Output=\"" +
        f.traffic_file() + "\" /AutoSchedule=No /log=\"" + program + "logfile.txt\"");

    const auto t = compiler::read_traffic_file(f.traffic_file());
    ASSERT_TRUE(t.file) << t.error;
    ASSERT_EQ(t.file->plans.size(), 1u);
    // The leg leaving at 0500 (300 minutes) arrives at 360, 6:00: 30 airborne minutes for one
    // degree at 120 kn plus the 30-minute allowance.
    EXPECT_EQ(t.file->plans[0].legs[0].arrival, 360);
    EXPECT_NE(slurp(program + "logfile.txt").find("Wrote "), std::string::npos);
}

}  // namespace
