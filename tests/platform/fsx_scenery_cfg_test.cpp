#include "platform/fsx_scenery_cfg.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/paths.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::ScopedEnvironment;
using test_support::TempDir;

// The places every system looks at: the simulator folder, then the ProgramData folder that the
// environment names (where FSX writes its Scenery.cfg on Windows).
TEST(FsxSceneryCfg, SimulatorFolderThenProgramData) {
    TempDir sim;
    TempDir program_data;
    const std::string in_program_data = program_data.write("Microsoft/FSX/scenery.cfg", "x");
    ScopedEnvironment program_data_folder("ProgramData", program_data.path());
    ScopedEnvironment no_prefix("WINEPREFIX", std::nullopt);
    ScopedEnvironment no_home("HOME", std::nullopt);

    EXPECT_EQ(platform::find_fsx_scenery_cfg(sim.path()), in_program_data);
    const std::string own = sim.write("Scenery.cfg", "x");
    EXPECT_EQ(platform::find_fsx_scenery_cfg(sim.path()), own);

    // A folder named like the file is not one; nothing found is nothing.
    TempDir folder_named_so;
    folder_named_so.mkdir("Scenery.cfg");
    ScopedEnvironment elsewhere("ProgramData", folder_named_so.path());
    EXPECT_EQ(platform::find_fsx_scenery_cfg(folder_named_so.path()), std::nullopt);
}

}  // namespace
