/*
 * Tests for editing the compiler's settings file. Lines naming the selection keys get the
 * edition's file names: FS2004 names each file after the airport, FSX uses the Temp files. Edits
 * go through a scratch file that is gone afterwards, and a missing settings file is never created.
 * The simulator folder key is replaced wherever it appears, or appended if it is absent.
 */
#include "generator/traffic/compiler_settings.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::slurp;

TEST(UpdatedSettingsLines, ReplacesLinesThatMentionAKeyAndAddsNone) {
    // Any line that contains a key is replaced, even a comment, and keys are matched without
    // regard to case. If a line holds several keys, the first in key order wins, so
    // "SelectedFlightPlansFile=SelectedAirportsFile" becomes an airports line.
    const std::vector<std::string> ini = {
        "[Settings]",
        "SelectedAirportsFile = old.txt",
        "; set SelectedAircraftFile to the aircraft list",  // merely mentions the key
        "selectedflightplansfile=x",
        "SelectedFlightPlansFile=SelectedAirportsFile",  // the first key in order decides
        "SourceFolder=C:\\x",
    };
    EXPECT_EQ(generator::updated_settings_lines(generator::fs2004_edition(), ini, "EDDF"),
              (std::vector<std::string>{
                  "[Settings]",
                  "SelectedAirportsFile=Airports_EDDF.txt",
                  "SelectedAircraftFile=Aircraft_EDDF.txt",
                  "SelectedFlightPlansFile=Flightplans_EDDF.txt",
                  "SelectedAirportsFile=Airports_EDDF.txt",
                  "SourceFolder=C:\\x",
              }));
    // Under FSX the file names use Temp instead of the airport, and keys that are absent are not
    // added.
    EXPECT_EQ(generator::updated_settings_lines(generator::fsx_edition(),
                                                {"[S]", "SelectedAircraftFile=a"}, "EDDF"),
              (std::vector<std::string>{"[S]", "SelectedAircraftFile=Aircraft_Temp.txt"}));
}

TEST(UpdateCompilerSettings, ThroughTheScratchFileAndForTheNewestAirport) {
    test_support::TempDir dir;
    dir.write("Zandor/ZANDOR.INI",
              "[General]\r\nSelectedAirportsFile=a\r\nSelectedAircraftFile=b\r\n"
              "SelectedFlightPlansFile=c\r\nKeep=1\r\n");
    const auto& fs9 = generator::fs2004_edition();
    ASSERT_EQ(generator::update_compiler_settings(fs9, dir.path(), "EDDF"),
              generator::SettingsUpdateStatus::Updated);
    // The second update overwrites the first airport's names. Lines without a key, such as
    // "Keep=1", are left as they were.
    ASSERT_EQ(generator::update_compiler_settings(fs9, dir.path(), "EGLL"),
              generator::SettingsUpdateStatus::Updated);
    EXPECT_EQ(slurp(dir.path() + "Zandor/ZANDOR.INI"),
              "[General]\r\nSelectedAirportsFile=Airports_EGLL.txt\r\n"
              "SelectedAircraftFile=Aircraft_EGLL.txt\r\n"
              "SelectedFlightPlansFile=Flightplans_EGLL.txt\r\nKeep=1\r\n");
    // The scratch file "temp" in the program folder is removed once the update is done.
    EXPECT_EQ(slurp(dir.path() + "temp"), "<missing>");
}

TEST(UpdateCompilerSettings, LineFeedOnlyFileKeepsItsOtherLines) {
    test_support::TempDir dir;
    dir.write("zandor/zandor.ini", "[General]\nSelectedAirportsFile=a\nKeep=1\n");
    ASSERT_EQ(generator::update_compiler_settings(generator::fsx_edition(), dir.path(), "EDDF"),
              generator::SettingsUpdateStatus::Updated);
    // A settings file with LF-only line ends is rewritten with CR LF, and its other lines are
    // kept.
    EXPECT_EQ(slurp(dir.path() + "zandor/zandor.ini"),
              "[General]\r\nSelectedAirportsFile=Airports_Temp.txt\r\nKeep=1\r\n");
}

TEST(UpdateCompilerSettings, MissingSettingsFileIsNotCreated) {
    test_support::TempDir dir;
    dir.mkdir("zandor");
    EXPECT_EQ(generator::update_compiler_settings(generator::fsx_edition(), dir.path(), "EDDF"),
              generator::SettingsUpdateStatus::CannotRead);
    EXPECT_EQ(slurp(dir.path() + "zandor/zandor.ini"), "<missing>");
    EXPECT_EQ(slurp(dir.path() + "temp"), "<missing>");
}

TEST(WithSimulatorFolder, ReplacesEveryMentionOrAppendsAtTheVeryEnd) {
    using Lines = std::vector<std::string>;
    const struct Case {
        const char* name;
        Lines lines;
        Lines expected;
    } cases[] = {
        {"one line replaced, the others kept in place",
         {"[General]", "FS2004Folder=C:\\Old\\", "SelectedAirportsFile = a.txt"},
         {"[General]", "FS2004Folder=/sim/fs9/", "SelectedAirportsFile = a.txt"}},
        {"two lines, both replaced",
         {"[General]", "FS2004Folder=C:\\Old\\", "x=1", "fs2004folder = D:\\Other\\"},
         {"[General]", "FS2004Folder=/sim/fs9/", "x=1", "FS2004Folder=/sim/fs9/"}},
        {"none: appended after the last section",
         {"[General]", "x=1", "[Other]", "y=2"},
         {"[General]", "x=1", "[Other]", "y=2", "FS2004Folder=/sim/fs9/"}},
        {"a comment that mentions the key is replaced too",
         {"[General]", "; the fs2004folder names the simulator", "x=1"},
         {"[General]", "FS2004Folder=/sim/fs9/", "x=1"}},
        {"an empty file gets the line alone", {}, {"FS2004Folder=/sim/fs9/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(generator::with_simulator_folder(c.lines, "/sim/fs9/"), c.expected);
    }
}

TEST(PointCompilerAtSimulator, FsxWritesExactlyTheNineLines) {
    test_support::TempDir dir("settings test");
    dir.write("zandor/zandor.ini", "[General]\r\nOther=1\r\nFS2004Folder=C:\\Old\\\r\n");
    ASSERT_EQ(
        generator::point_compiler_at_simulator(generator::fsx_edition(), dir.path(), "/sim/fsx/"),
        generator::SettingsUpdateStatus::Updated);
    // The compiler folder path carries a trailing separator. The temporary folder's name contains
    // a space, so paths with spaces are covered.
    const std::string compiler = platform::with_trailing_separator(dir.path() + "Zandor");
    // Under FSX the whole file is replaced by these nine lines, so "Other=1" is dropped. Both the
    // source and traffic folders point at the compiler folder.
    EXPECT_EQ(slurp(dir.path() + "zandor/zandor.ini"),
              "[General]\r\n"
              "UserDefinedSourceFolder=" +
                  compiler +
                  "\r\n"
                  "ActiveSourceFolder = USER_DEFINED\r\n"
                  "UserDefinedTrafficFolder=" +
                  compiler +
                  "\r\n"
                  "ActiveTrafficFolder = USER_DEFINED\r\n"
                  "SelectedAirportsFile = Airports_Temp.txt\r\n"
                  "SelectedAircraftFile = Aircraft_Temp.txt\r\n"
                  "SelectedFlightPlansFile = FlightPlans_Temp.txt\r\n"
                  "FS2004Folder=/sim/fsx/\r\n");
}

TEST(PointCompilerAtSimulator, Fs2004EditsThroughTheScratchFile) {
    test_support::TempDir dir("settings test");
    dir.write("zandor/zandor.ini", "[General]\r\nSelectedAirportsFile=a\r\nFS2004Folder=\r\n");
    const auto& fs9 = generator::fs2004_edition();
    ASSERT_EQ(generator::point_compiler_at_simulator(fs9, dir.path(), "/sim/fs9/"),
              generator::SettingsUpdateStatus::Updated);
    // Under FS2004 only the FS2004Folder line changes, and the scratch file is removed afterwards.
    EXPECT_EQ(slurp(dir.path() + "zandor/zandor.ini"),
              "[General]\r\nSelectedAirportsFile=a\r\nFS2004Folder=/sim/fs9/\r\n");
    EXPECT_EQ(slurp(dir.path() + "temp"), "<missing>");

    test_support::TempDir empty("settings test");
    empty.mkdir("zandor");
    // A compiler folder without its settings file gives CannotRead and leaves that folder empty.
    EXPECT_EQ(generator::point_compiler_at_simulator(fs9, empty.path(), "/sim/fs9/"),
              generator::SettingsUpdateStatus::CannotRead);
    EXPECT_EQ(slurp(empty.path() + "zandor/zandor.ini"), "<missing>");
}

}  // namespace
