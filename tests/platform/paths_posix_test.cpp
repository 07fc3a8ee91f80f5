// Letter case on a file system that keeps it apart: the resolution finds each name as it is
// spelt on disk (on Windows the file system matches names itself).
#include <gtest/gtest.h>

#include <string>

#include "platform/paths.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::TempDir;

TEST(ResolvePath, FindsNamesInAnyLetterCase) {
    TempDir dir;
    dir.write("Airports_FS2004.txt", "list");
    dir.write("zandor/x.ini", "ini");
    dir.write("Scenery/World/a.bgl", "bgl");

    struct Case {
        const char* asked;
        const char* found;
    } cases[] = {
        {"airports_FS2004.txt", "Airports_FS2004.txt"},
        {"Zandor/x.ini", "zandor/x.ini"},
        {"ZANDOR/X.INI", "zandor/x.ini"},
        {"Scenery\\World\\A.BGL", "Scenery/World/a.bgl"},
        {"scenery\\world\\", "Scenery/World/"},
        {"missing/New.txt", "missing/New.txt"},
        {"Zandor/New.txt", "zandor/New.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(platform::resolve_path(dir.path() + c.asked), dir.path() + c.found);
    }
}

TEST(ResolvePath, RelativeSettingsPathWithBackslashes) {
    TempDir dir;
    dir.write("Scenery/World/scenery/f.bgl", "x");
    const std::string before = platform::current_folder();
    ASSERT_TRUE(platform::set_current_folder(dir.path()));
    EXPECT_EQ(platform::resolve_path("scenery\\World\\SCENERY"), "Scenery/World/scenery");
    EXPECT_TRUE(platform::is_directory("Scenery\\World"));
    platform::set_current_folder(before);
}

}  // namespace
