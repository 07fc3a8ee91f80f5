// FSX's Scenery.cfg in the ProgramData folder of the Wine prefix that holds the simulator, as
// the builder finds it on Linux.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "builder/collection_run.h"
#include "platform/text_file.h"
#include "tests/builder/recording_observer.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"
#include "tools/scenery_writer.h"

namespace quarnel {
namespace {

using namespace scenery_fixture;
using quarnel_test::RecordingObserver;
using test_support::ScopedEnvironment;
using test_support::slurp;
using test_support::TempDir;

TEST(CollectionRun, FsxReadsTheSceneryCfgOfItsPrefixWithAreasBelowTheSimulatorFolder) {
    TempDir empty{"quarnel-no-prefix"};
    ScopedEnvironment wine{"WINEPREFIX", empty.path()};
    ScopedEnvironment program_data{"ProgramData", std::nullopt};
    TempDir prefix("quarnel-prefix");
    const std::string sim = prefix.mkdir("drive_c/Games/FSX");
    prefix.write("drive_c/ProgramData/Microsoft/FSX/scenery.cfg",
                 SceneryCfg({{2, "Scenery\\Eurw", "", true}, {1, "scenery\\eurw", "", true}}));
    // Both areas name one folder in other letters: it is found, and read once per area.
    prefix.write(
        "drive_c/Games/FSX/Scenery/EURW/scenery/APX1.bgl",
        FsxFile({{kFsxAirportSection,
                  false,
                  {FsxAirportRecord(FsxAirportAt("EGLL", "Heathrow", 51.47, -0.45, 25))}}}));
    const TempDir out;
    RecordingObserver observer;
    ASSERT_EQ(RunCollection(SimVersion::Fsx, sim, out.path(), observer), ResultCode::Success);
    const auto lines = platform::split_lines(slurp(out.path() + "airports_FSX.txt"));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].substr(0, 5), "EGLL,");
    EXPECT_EQ(observer.log[1].text,
              "Scenery.cfg: " + prefix.path() + "drive_c/ProgramData/Microsoft/FSX/scenery.cfg\n");
}

}  // namespace
}  // namespace quarnel
