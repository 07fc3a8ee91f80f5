// Names that only a POSIX file system allows: a * in a traffic file's name.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "generator/catalogue/traffic_switch.h"
#include "tests/generator/catalogue/traffic_folder_fixture.h"

namespace {

// On Linux a * in the shown name matched any run of characters: Delete took other traffic.
TEST_F(TrafficFolderTest, DeleteTakesAStarInTheNameAsItself) {
    add({"Traffic_*.bgl", "Traffic_*.bgl.bak", "Traffic_AB.bgl", "Traffic_A.bgl.bak"});
    EXPECT_TRUE(
        generator::delete_traffic_entry(world, {"Traffic_*.bgl", "Traffic_*", true}).empty());
    const std::vector<std::pair<std::string, std::string>> after = {
        {"Traffic_A.bgl.bak", "Traffic_A.bgl.bak"}, {"Traffic_AB.bgl", "Traffic_AB.bgl"}};
    EXPECT_EQ(files(), after);
}

}  // namespace
