/*
 * Tests the Wine helpers: reading a prefix's dosdevices links into a map of drive letters to
 * canonical folders, turning native paths into Windows paths and back through that map, and
 * trimming the Wine run log to its last run. Prefix makes a temporary prefix with a canonical
 * root, so expected targets compare equal to the map's resolved ones.
 */
#include "platform/wine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::WindowsPathError;
using test_support::TempDir;

// A prefix whose dosdevices links are made by the test.
struct Prefix {
    TempDir dir{"wine prefix"};
    // The root is canonical so that paths the map resolves compare equal to those built from it.
    std::string root = fs::canonical(dir.path()).string();

    // Makes dosdevices on first use. The target is stored as given, so a relative target resolves
    // from the dosdevices folder.
    void link(const std::string& drive, const std::string& target) const {
        fs::create_directories(root + "/dosdevices");
        fs::create_directory_symlink(target, root + "/dosdevices/" + drive);
    }
    std::string folder(const std::string& relative) const {
        fs::create_directories(root + "/" + relative);
        return root + "/" + relative;
    }
};

// Relative, dotted and absolute targets all come out canonical. The dangling e: link and the com1
// device link are left out, which leaves c, d and z in letter order. A prefix that does not exist
// yet gets drive_c under it for c: and / for z:.
TEST(DriveMap, ReadFromTheLinksWithCanonicalTargets) {
    Prefix p;
    p.folder("drive_c");
    p.folder("games/sim");
    p.link("c:", "../drive_c");
    // The ./ and sim/../sim steps must vanish from the stored target.
    p.link("d:", p.root + "/games/./sim/../sim");
    p.link("e:", p.root + "/nowhere");  // dangling: left out
    p.link("z:", "/");
    fs::create_directories(p.root + "/dosdevices");
    fs::create_symlink("/dev/null", p.root + "/dosdevices/com1");
    const platform::DriveMap map = platform::read_drive_map(p.root);
    const std::vector<platform::WineDrive> expected = {
        {'c', p.root + "/drive_c"}, {'d', p.root + "/games/sim"}, {'z', "/"}};
    EXPECT_EQ(map.drives, expected);

    const platform::DriveMap fresh = platform::read_drive_map(p.root + "/not made");
    EXPECT_EQ(fresh.drives,
              (std::vector<platform::WineDrive>{{'c', p.root + "/not made/drive_c"}, {'z', "/"}}));
}

TEST(DriveMap, WindowsPaths) {
    Prefix p;
    const std::string c = p.folder("drive_c");
    p.folder("drive_c/Program Files/FS9/Scenery");
    p.folder("data/Über & (x) %a^! ;,=");
    p.link("c:", "../drive_c");
    p.link("d:", p.root + "/data");
    p.link("x:", p.root + "/data");  // the same folder as d:, the lower letter names it
    p.link("z:", "/");
    const platform::DriveMap map = platform::read_drive_map(p.root);
    // The Windows form of the prefix root through z:, used to build the expected text for paths
    // outside drive_c.
    const std::string z = platform::to_windows_path(map, p.root).text;  // "Z:\...\prefix"
    struct Case {
        std::string name, path, windows;
        WindowsPathError error = WindowsPathError::None;
    } cases[] = {
        {"inside drive_c", c + "/Program Files/FS9/", "C:\\Program Files\\FS9\\"},
        {"longest head wins over z:", c + "/Program Files/FS9/Scenery",
         "C:\\Program Files\\FS9\\Scenery"},
        {"tie: lowest letter", p.root + "/data/Über & (x) %a^! ;,=/", "D:\\Über & (x) %a^! ;,=\\"},
        {"drive root with separator", c + "/", "C:\\"},
        {"drive root without", c, "C:\\"},
        {"dot dot resolved", c + "/Program Files/FS9/../FS9/Scenery/",
         "C:\\Program Files\\FS9\\Scenery\\"},
        {"not existing yet", c + "/Program Files/new/Traffic.bgl",
         "C:\\Program Files\\new\\Traffic.bgl"},
        {"elsewhere on z:", p.root + "/other/file.txt", z + "\\other\\file.txt"},
        {"outside 1252", c + "/Ωmega/", "", WindowsPathError::Character},
        {"backslash in a name", c + "/a\\b/", "", WindowsPathError::Character},
        {"colon in a name", c + "/a:b", "", WindowsPathError::Character},
        {"not UTF-8",
         c + "/\xDC"
             "ber/",
         "", WindowsPathError::Character},
    };
    // Each valid result is turned back into a native path and converted again, which must give the
    // same Windows text.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const platform::WindowsPath got = platform::to_windows_path(map, k.path);
        EXPECT_EQ(got.error, k.error);
        EXPECT_EQ(got.text, k.windows);
        if (k.error == WindowsPathError::None) {
            const auto back = platform::to_native_path(map, got.text);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(platform::to_windows_path(map, *back).text, k.windows) << *back;
        }
    }

    // Keeping only the first drive, c:, removes z:, so a path outside drive_c has no drive to map
    // to.
    platform::DriveMap only_c = map;
    only_c.drives.erase(only_c.drives.begin() + 1, only_c.drives.end());
    EXPECT_EQ(platform::to_windows_path(only_c, "/usr/share/").error, WindowsPathError::NoDrive);
    // An unknown letter or a path without a drive gives no native path, and a known letter is read
    // without regard to case.
    EXPECT_EQ(platform::to_native_path(map, "q:\\x"), std::nullopt);
    EXPECT_EQ(platform::to_native_path(map, "c:\\Program Files\\X"), c + "/Program Files/X");
    EXPECT_EQ(platform::to_native_path(map, "relative\\x"), std::nullopt);
}

// Before a run the log of Wine's runs keeps only the last run; a log that no run of this
// program could have left (no run header, or larger than two runs) starts anew.
TEST(WineRunLog, KeepsTheLastRunOnly) {
    const std::string header(platform::kWineRunHeader);
    // This log is over twice the limit even though it ends with a run header, so it must be
    // emptied rather than trimmed.
    const std::string oversized =
        std::string(2 * platform::kWineRunLogLimit + 5000, 'w') + "\n" + header + "b\n";
    const struct {
        const char* name;
        std::optional<std::string> log;
        std::optional<std::string> kept;
    } cases[] = {
        {"two runs", header + "a\nout a\n" + header + "b\nout b\n", header + "b\nout b\n"},
        {"one run", header + "a\nout a\n", header + "a\nout a\n"},
        {"one run ended in mid-line", header + "a\nout", header + "a\nout\n"},
        {"no run header", "wine: out of an older log\n", ""},
        {"larger than two runs", oversized, ""},
        {"no log", std::nullopt, std::nullopt},
    };
    // Each case writes a log or none, trims it and compares. The second of two runs is kept, and a
    // cut-off last line gets its newline. A log without a header or above the limit is emptied,
    // and a missing log stays missing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("wine log");
        const std::string log = dir.path() + "wine.log";
        if (c.log) dir.write("wine.log", *c.log);
        platform::keep_last_wine_run(log);
        EXPECT_EQ(platform::read_file(log, platform::kNoSizeLimit), c.kept);
    }
}

}  // namespace
