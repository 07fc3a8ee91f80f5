/*
 * Tests the directory functions against real files in a temporary folder. The functions covered
 * are listing, opening a folder to list it and open its files, wildcard matching, renaming and
 * removing. Folder paths and patterns are matched without regard to letter case. Files in an
 * opened folder are reached by a bare name only. Rename and remove report success as a bool, and
 * removal by pattern returns a count.
 */
#include "platform/directory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

using test_support::slurp;
using test_support::TempDir;

// Keeps just the names, in listing order, so a listing compares as a plain vector of strings.
std::vector<std::string> names(const std::vector<platform::DirEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.name);
    return out;
}

TEST(Directory, ListingIsSortedWithoutRegardToCase) {
    TempDir dir;
    dir.write("b.txt", "");
    dir.write("A.txt", "");
    dir.write("c.TXT", "");
    dir.mkdir("B-folder");
    const auto entries = platform::list_directory(dir.path());
    // Sorting ignores case and mixes folders with files: "B-folder" comes before "b.txt" because
    // '-' sorts before '.'.
    EXPECT_EQ(names(entries), (std::vector<std::string>{"A.txt", "B-folder", "b.txt", "c.TXT"}));
    EXPECT_TRUE(entries[1].is_directory);
    // A folder that does not exist lists as empty rather than failing.
    EXPECT_TRUE(platform::list_directory(dir.path() + "missing").empty());
}

TEST(FileFolder, ListsItsFolderAndOpensItsFilesByTheirNamesAlone) {
    TempDir dir;
    dir.write("Scenery/AP1.bgl", "0123456789");
    dir.write("Scenery/sub/AP2.bgl", "x");
    // The folder's path is resolved without regard to case; a file is opened by its name alone.
    const auto folder = platform::FileFolder::open(dir.path() + "SCENERY");
    ASSERT_TRUE(folder);
    // Listing through the opened folder gives the same entries as listing its resolved path
    // directly.
    EXPECT_EQ(folder->list_matching("*"), platform::list_matching(dir.path() + "Scenery", "*"));
    // "*.BGL" matches "AP1.bgl" despite the case, and the subfolder "sub" does not match.
    EXPECT_EQ(names(folder->list_matching("*.BGL")), (std::vector<std::string>{"AP1.bgl"}));
    // A second listing starts at the folder's start again.
    EXPECT_EQ(names(folder->list_matching("*")), (std::vector<std::string>{"AP1.bgl", "sub"}));
    auto file = folder->open_file("AP1.bgl");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), 10U);
    std::byte bytes[16];
    // Reading 16 bytes at offset 4 of a 10-byte file fills only 6 and returns that count; the
    // first is '4' of "0123456789".
    EXPECT_EQ(file->read_at(4, bytes), 6U);
    EXPECT_EQ(static_cast<char>(bytes[0]), '4');
    // An empty name, a path with a separator, a parent reference and a subfolder are each refused,
    // since only a plain file directly in the folder opens.
    for (const char* name : {"", "sub/AP2.bgl", "../Scenery/AP1.bgl", "sub"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(folder->open_file(name));
    }
    // Opening a file as a folder, or a missing path, gives nothing.
    EXPECT_FALSE(platform::FileFolder::open(dir.path() + "Scenery/AP1.bgl"));
    EXPECT_FALSE(platform::FileFolder::open(dir.path() + "missing"));
}

TEST(Directory, WildcardMatch) {
    // The whole name must match: "x.bgl.bak" fails "*.bgl" and "xxaxxbc" fails "*a*b". '?' takes
    // exactly one character, so "ac" fails "a?c", and "*" matches even an empty name.
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.bgl", "X.BGL", true}, {"*.bgl", "x.bgl.bak", false}, {"traffic*", "Traffic_A", true},
        {"a?c", "abc", true},     {"a?c", "ac", false},          {"*", "", true},
        {"*a*b", "xxaxxb", true}, {"*a*b", "xxaxxbc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.name);
        EXPECT_EQ(platform::wildcard_match(c.pattern, c.name), c.match);
    }
}

TEST(Directory, RenameRemoveAndPatternDelete) {
    TempDir dir;
    dir.write("Traffic_A.bgl", "a");
    dir.write("Traffic_B.bgl", "b");
    dir.write("keep.txt", "k");
    // The source is found in any case, but an existing other file at the target blocks the rename.
    EXPECT_FALSE(platform::rename_file(dir.path() + "traffic_a.bgl", dir.path() + "TRAFFIC_B.BGL"))
        << "an existing other file is not replaced";
    EXPECT_TRUE(
        platform::rename_file(dir.path() + "traffic_a.bgl", dir.path() + "Traffic_A.bgl.bak"));
    EXPECT_EQ(slurp(dir.path() + "Traffic_A.bgl.bak"), "a");
    // A change of letter case alone is no other file (its spelling afterwards is the file
    // system's: Wine keeps the old one).
    EXPECT_TRUE(platform::rename_file(dir.path() + "Traffic_B.bgl", dir.path() + "TRAFFIC_B.BGL"));
    // After the case-only rename, the file is still found by a lower-case pattern and the folder
    // still holds three entries.
    EXPECT_EQ(platform::list_matching(dir.path(), "traffic_b.bgl").size(), 1U);
    EXPECT_EQ(platform::list_directory(dir.path()).size(), 3U);
    // "traffic*" catches both the .bak file and the renamed one, so 2 are removed and keep.txt
    // stays.
    EXPECT_EQ(platform::remove_matching(dir.path(), "traffic*"), 2);
    // Removing a file that is already gone reports false.
    EXPECT_FALSE(platform::remove_file(dir.path() + "Traffic_B.bgl"));
    EXPECT_TRUE(platform::remove_file(dir.path() + "KEEP.TXT"));
    EXPECT_TRUE(platform::list_directory(dir.path()).empty());
}

}  // namespace
