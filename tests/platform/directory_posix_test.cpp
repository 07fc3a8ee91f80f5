// A file system that keeps letter case apart: a file's name is matched exactly where asked,
// and a change of letter case alone renames the file to the spelling asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/directory.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::TempDir;

TEST(FileFolder, OpensItsFilesByTheirExactNames) {
    TempDir dir;
    dir.write("Scenery/AP1.bgl", "0123456789");
    const auto folder = platform::FileFolder::open(dir.path() + "SCENERY");
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->open_file("AP1.bgl"));
    EXPECT_FALSE(folder->open_file("ap1.bgl"));
}

TEST(Directory, RenameToAnotherLetterCaseTakesTheSpellingAskedFor) {
    TempDir dir;
    dir.write("Traffic_B.bgl", "b");
    EXPECT_TRUE(platform::rename_file(dir.path() + "Traffic_B.bgl", dir.path() + "TRAFFIC_B.BGL"));
    std::vector<std::string> names;
    for (const auto& e : platform::list_directory(dir.path())) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"TRAFFIC_B.BGL"}));
}

}  // namespace
