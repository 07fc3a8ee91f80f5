/*
 * Tests path handling across platforms: resolving names in any letter case and with either
 * separator, and writing to a name that exists in another case. It also covers joining and
 * splitting paths and naming characters a path cannot carry. The remaining cases are turning a
 * typed folder into a full path and finding the test's own folder. Two tests change the
 * process-wide current folder and set it back before they end.
 */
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

// Names in any letter case and with either separator reach the file: on Linux through the
// resolution, on Windows through the file system.
TEST(ResolvePath, NamesInAnyCaseWithEitherSeparatorAreFound) {
    TempDir dir;
    dir.write("Scenery/World/scenery/f.bgl", "x");
    // Mixed case and both separators within one path still reach the file.
    EXPECT_TRUE(platform::is_regular_file(dir.path() + "SCENERY\\world/Scenery\\F.BGL"));
    EXPECT_TRUE(platform::is_directory(dir.path() + "scenery/WORLD"));
    // A folder is a directory but not a regular file.
    EXPECT_FALSE(platform::is_regular_file(dir.path() + "scenery/WORLD"));
    EXPECT_FALSE(platform::path_exists(dir.path() + "scenery/missing"));
    // Relative names resolve from the current folder, so the test moves into dir and restores the
    // folder afterwards.
    const std::string before = platform::current_folder();
    ASSERT_TRUE(platform::set_current_folder(dir.path()));
    EXPECT_TRUE(platform::is_directory("scenery\\World\\SCENERY"));
    EXPECT_EQ(slurp(platform::resolve_path("scenery\\WORLD\\Scenery\\F.bgl")), "x");
    platform::set_current_folder(before);
}

TEST(ResolvePath, WritingAnExistingNameInOtherCaseWritesThatFile) {
    TempDir dir;
    dir.write("Airports_Temp.dat", "old");
    // Writing a name that exists in another case writes that file and adds no second one;
    // write_lines ends the line with CR LF.
    ASSERT_TRUE(platform::write_lines(dir.path() + "airports_Temp.dat", {"new"}));
    EXPECT_EQ(slurp(dir.path() + "Airports_Temp.dat"), "new\r\n");
    int files = 0;
    // Counts every entry, so a second file created beside the first would show.
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(Paths, JoinAndSplit) {
    const std::string sep(1, platform::kSeparator);
    EXPECT_EQ(platform::with_trailing_separator("/a/b"), "/a/b" + sep);
    EXPECT_EQ(platform::with_trailing_separator("/a/b" + sep), "/a/b" + sep);
    // The separator at the join is not doubled: "/a/" and "\\b" give "/a/b".
    EXPECT_EQ(platform::join_path("/a/", "\\b"), "/a/b");
    EXPECT_EQ(platform::folder_of("/a/b/c.txt"), "/a/b/");
    // A bare file name has an empty folder part.
    EXPECT_EQ(platform::folder_of("c.txt"), "");
    EXPECT_EQ(platform::file_name_of("C:\\x\\y.txt"), "y.txt");
}

TEST(Paths, UncarriedCharactersAreNamed) {
    // nullopt means the path is accepted; otherwise the value names the character it cannot carry.
    // Spaces, parentheses and a non-ASCII byte are accepted.
    const struct {
        const char* path;
        std::optional<std::string> expected;
    } cases[] = {
        {"/home/me/My Sim (2004) \xe4/", std::nullopt},
        {"/home/me/a\"b/", "a double quote"},
        // Where '\\' is the separator it is one.
        {"/home/me/a\\b/",
         platform::kSeparator == '\\' ? std::nullopt : std::optional<std::string>("a backslash")},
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
    // current_folder ends in a separator, since names are appended to it directly.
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
    // Unlike full_path, the executable's folder keeps its closing separator.
    EXPECT_EQ(folder.back(), platform::kSeparator);
    EXPECT_TRUE(platform::is_directory(folder));
}

}  // namespace
