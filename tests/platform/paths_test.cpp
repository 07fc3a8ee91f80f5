#include "platform/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::slurp;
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

TEST(ResolvePath, WritingAnExistingNameInOtherCaseWritesThatFile) {
    TempDir dir;
    dir.write("Airports_Temp.dat", "old");
    ASSERT_TRUE(platform::write_lines(dir.path() + "airports_Temp.dat", {"new"}));
    EXPECT_EQ(slurp(dir.path() + "Airports_Temp.dat"), "new\r\n");
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(Paths, JoinAndSplit) {
    EXPECT_EQ(platform::with_trailing_separator("/a/b"), "/a/b/");
    EXPECT_EQ(platform::with_trailing_separator("/a/b/"), "/a/b/");
    EXPECT_EQ(platform::join_path("/a/", "\\b"), "/a/b");
    EXPECT_EQ(platform::folder_of("/a/b/c.txt"), "/a/b/");
    EXPECT_EQ(platform::folder_of("c.txt"), "");
    EXPECT_EQ(platform::file_name_of("C:\\x\\y.txt"), "y.txt");
}

TEST(Paths, UncarriedCharactersAreNamed) {
    const struct {
        const char* path;
        std::optional<std::string> expected;
    } cases[] = {
        {"/home/me/My Sim (2004) \xe4/", std::nullopt},
        {"/home/me/a\"b/", "a double quote"},
        {"/home/me/a\\b/", "a backslash"},
        {"/home/me/a\nb/", "a line feed"},
        {"/home/me/a\rb/", "a carriage return"},
        {"/home/me/a\tb/", "a control character"},
        {"/home/me/a\x7f"
         "b/",
         "a control character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(platform::uncarried_character(c.path), c.expected);
    }
}

// A folder typed on the command line becomes the full path a folder chooser gives: absolute,
// without "." and "..", without a closing separator, its UTF-8 name kept.
TEST(Paths, FullPathIsAbsoluteAndNormal) {
    const std::string here = platform::current_folder();
    const std::string sep(1, platform::kSeparator);
    const struct {
        std::string typed;
        std::string expected;
    } cases[] = {
        {"Sample Sim/", here + "Sample Sim"},
        {"a/../Sample Sim/./", here + "Sample Sim"},
        {here + "Z\xc3\xbcrich" + sep + "FS9" + sep, here + "Z\xc3\xbcrich" + sep + "FS9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(platform::full_path(c.typed), c.expected);
    }
}

TEST(Paths, ExecutableFolderHoldsThisTest) {
    const std::string folder = platform::executable_folder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(platform::is_directory(folder));
}

}  // namespace
