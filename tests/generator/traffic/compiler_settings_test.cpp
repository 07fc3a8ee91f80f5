#include "generator/traffic/compiler_settings.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

using testing_support::slurp;

TEST(UpdatedSettingsLines, ReplacesLinesThatMentionAKeyAndAddsNone) {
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
    EXPECT_EQ(generator::updated_settings_lines(generator::fsx_edition(),
                                                {"[S]", "SelectedAircraftFile=a"}, "EDDF"),
              (std::vector<std::string>{"[S]", "SelectedAircraftFile=Aircraft_Temp.txt"}));
}

TEST(UpdateCompilerSettings, ThroughTheScratchFileAndForTheNewestAirport) {
    testing_support::TempDir dir;
    dir.write("Zandor/ZANDOR.INI",
              "[General]\r\nSelectedAirportsFile=a\r\nSelectedAircraftFile=b\r\n"
              "SelectedFlightPlansFile=c\r\nKeep=1\r\n");
    const auto& fs9 = generator::fs2004_edition();
    ASSERT_EQ(generator::update_compiler_settings(fs9, dir.path(), "EDDF"),
              generator::SettingsUpdateStatus::Updated);
    ASSERT_EQ(generator::update_compiler_settings(fs9, dir.path(), "EGLL"),
              generator::SettingsUpdateStatus::Updated);
    EXPECT_EQ(slurp(dir.path() + "Zandor/ZANDOR.INI"),
              "[General]\r\nSelectedAirportsFile=Airports_EGLL.txt\r\n"
              "SelectedAircraftFile=Aircraft_EGLL.txt\r\n"
              "SelectedFlightPlansFile=Flightplans_EGLL.txt\r\nKeep=1\r\n");
    EXPECT_EQ(slurp(dir.path() + "temp"), "<missing>");
}

TEST(UpdateCompilerSettings, LineFeedOnlyFileKeepsItsOtherLines) {
    testing_support::TempDir dir;
    dir.write("zandor/zandor.ini", "[General]\nSelectedAirportsFile=a\nKeep=1\n");
    ASSERT_EQ(generator::update_compiler_settings(generator::fsx_edition(), dir.path(), "EDDF"),
              generator::SettingsUpdateStatus::Updated);
    EXPECT_EQ(slurp(dir.path() + "zandor/zandor.ini"),
              "[General]\r\nSelectedAirportsFile=Airports_Temp.txt\r\nKeep=1\r\n");
}

TEST(UpdateCompilerSettings, MissingSettingsFileIsNotCreated) {
    testing_support::TempDir dir;
    dir.mkdir("zandor");
    EXPECT_EQ(generator::update_compiler_settings(generator::fsx_edition(), dir.path(), "EDDF"),
              generator::SettingsUpdateStatus::CannotRead);
    EXPECT_EQ(slurp(dir.path() + "zandor/zandor.ini"), "<missing>");
    EXPECT_EQ(slurp(dir.path() + "temp"), "<missing>");
}

}  // namespace
