#include "platform/fsx_scenery_cfg.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::ScopedEnvironment;
using test_support::TempDir;

constexpr const char* kProgramDataCfg = "drive_c/ProgramData/Microsoft/FSX/scenery.cfg";

TEST(FsxSceneryCfg, SimulatorFolderThenItsPrefixThenTheUsersPrefix) {
    TempDir prefix;  // the prefix the simulator is installed in
    TempDir other;   // $WINEPREFIX
    TempDir home;    // HOME, with ~/.wine
    const std::string sim = prefix.mkdir("drive_c/Program Files/Microsoft Games/FSX");
    prefix.write(kProgramDataCfg, "[General]\r\n");
    other.write(kProgramDataCfg, "[General]\r\n");
    home.write(std::string(".wine/") + kProgramDataCfg, "[General]\r\n");
    ScopedEnvironment no_program_data("ProgramData", std::nullopt);
    ScopedEnvironment wine_prefix("WINEPREFIX", other.path());
    ScopedEnvironment home_folder("HOME", home.path());

    // The prefix holding the simulator comes before $WINEPREFIX.
    EXPECT_EQ(platform::find_fsx_scenery_cfg(sim), prefix.path() + kProgramDataCfg);
    // A Scenery.cfg in the simulator folder comes first; its name in any letter case.
    prefix.write("drive_c/Program Files/Microsoft Games/FSX/SCENERY.CFG", "[General]\r\n");
    EXPECT_EQ(platform::find_fsx_scenery_cfg(sim), sim + "SCENERY.CFG");

    // A simulator folder outside any prefix: $WINEPREFIX's, else ~/.wine's.
    TempDir elsewhere;
    EXPECT_EQ(platform::find_fsx_scenery_cfg(elsewhere.path()), other.path() + kProgramDataCfg);
    {
        ScopedEnvironment unset("WINEPREFIX", std::nullopt);
        EXPECT_EQ(platform::find_fsx_scenery_cfg(elsewhere.path()),
                  home.path() + ".wine/" + kProgramDataCfg);
        ScopedEnvironment no_home("HOME", std::nullopt);
        EXPECT_EQ(platform::find_fsx_scenery_cfg(elsewhere.path()), std::nullopt);
    }
    // A folder named like the file is not one.
    TempDir folder_named_so;
    folder_named_so.mkdir("Scenery.cfg");
    ScopedEnvironment empty_prefix("WINEPREFIX", elsewhere.path());
    EXPECT_EQ(platform::find_fsx_scenery_cfg(folder_named_so.path()), std::nullopt);
}

TEST(FsxSceneryCfg, APathThroughTheDriveLinksFindsItsPrefix) {
    TempDir prefix;
    prefix.write(kProgramDataCfg, "[General]\r\n");
    ScopedEnvironment no_program_data("ProgramData", std::nullopt);
    ScopedEnvironment wine_prefix("WINEPREFIX", std::nullopt);
    ScopedEnvironment no_home("HOME", std::nullopt);
    // As the builder finds FSX through the registry: <prefix>/dosdevices/c:/...
    const auto candidates =
        platform::fsx_scenery_cfg_candidates(prefix.path() + "dosdevices/c:/Games/FSX/");
    ASSERT_EQ(candidates.size(), 2U);
    EXPECT_EQ(candidates[1], prefix.path() + kProgramDataCfg);
}

}  // namespace
