/*
 * Tests the profile (ini) reader and writer on text and on files. Sections and keys are found
 * without regard to case, values are trimmed unless quoted, and reads are cut to a buffer size.
 * Writes change a key in place, append new keys and sections, remove keys, and create a missing
 * file.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

using platform::ProfileFile;
using test_support::slurp;
using test_support::TempDir;

// Mixes section spellings, blanks around keys and values, a quoted value and a ';' comment line.
const char* kScenery =
    "[General]\r\n"
    "Title=FS9 World Scenery\r\n"
    "\r\n"
    "[Area.001]\r\n"
    "  Title = Default Terrain \r\n"
    "Local=Scenery\\BASE\r\n"
    "Quoted=\"a b \"\r\n"
    "; Local=commented\r\n"
    "\r\n"
    "[area.002]\r\n"
    "local=Addon Scenery\r\n";

TEST(Profile, Reads) {
    const ProfileFile p = ProfileFile::parse(kScenery);
    // The size counts a closing terminator, so 8 yields the 7 characters "Scenery" and 0 yields
    // nothing. The fallback is trimmed like a value, so "dflt  " becomes "dflt". Quotes keep the
    // trailing blank of "a b ".
    struct Case {
        const char* section;
        const char* key;
        const char* fallback;
        size_t size;
        std::string expected;
    } cases[] = {
        {"Area.001", "Local", "", 256, "Scenery\\BASE"},
        {"AREA.001", "LOCAL", "", 256, "Scenery\\BASE"},
        {"Area.002", "Local", "", 256, "Addon Scenery"},
        {"Area.001", "Title", "", 256, "Default Terrain"},
        {"Area.001", "Quoted", "", 256, "a b "},
        {"Area.003", "Local", "none", 256, "none"},
        {"Area.001", "Missing", "dflt  ", 256, "dflt"},
        {"Area.001", "Local", "", 8, "Scenery"},
        {"Area.001", "Local", "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(p.get(c.section, c.key, c.fallback, c.size), c.expected);
    }
    // A line starting with ';' is a comment, not a key.
    EXPECT_FALSE(p.has("Area.001", "; Local"));
    // Sections are listed in file order, spelt as written.
    EXPECT_EQ(p.sections(), (std::vector<std::string>{"General", "Area.001", "area.002"}));
}

TEST(Profile, WritesInPlaceAddsAndRemoves) {
    TempDir dir;
    const std::string path = dir.write("Quarnel.ini",
                                       "[General]\r\nFS2004Folder=C:\\Old\\\r\nOther=1\r\n\r\n"
                                       "[Window]\r\nX=5\r\n");
    // Replacing a key keeps its line and place but takes the spelling given, so the file then
    // holds "fs2004folder".
    ASSERT_TRUE(platform::write_profile_string(path, "general", "fs2004folder", "/sim/fs9/"));
    // A new key goes after the section's last key, before its blank line.
    ASSERT_TRUE(platform::write_profile_string(path, "General", "KeepFS2004", "1"));
    ASSERT_TRUE(platform::write_profile_string(path, "New", "A", "b"));
    // Removing the only key leaves the section header and its blank line behind.
    ASSERT_TRUE(platform::write_profile_string(path, "Window", "X", std::nullopt));
    EXPECT_EQ(slurp(path),
              "[General]\r\nfs2004folder=/sim/fs9/\r\nOther=1\r\nKeepFS2004=1\r\n\r\n"
              "[Window]\r\n\r\n[New]\r\nA=b\r\n");
    EXPECT_EQ(platform::get_profile_string(path, "GENERAL", "FS2004FOLDER", ""), "/sim/fs9/");
}

TEST(Profile, MissingFileReadsDefaultAndIsCreatedOnWrite) {
    TempDir dir;
    const std::string path = dir.path() + "none.ini";
    // A missing file reads as the default, and the first write creates it with the section.
    EXPECT_EQ(platform::get_profile_string(path, "S", "K", "d"), "d");
    ASSERT_TRUE(platform::write_profile_string(path, "S", "K", "v"));
    EXPECT_EQ(slurp(path), "[S]\r\nK=v\r\n");
}

}  // namespace
