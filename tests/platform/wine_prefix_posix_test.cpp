/*
 * Tests how the Wine prefix is chosen. WINEPREFIX is used when it is set and absolute, and
 * HOME/.wine otherwise. The tests also check which prefix's drive_c holds a path, both as written
 * and with its links resolved. For a given path, the variable comes first, then the prefix holding
 * the path, then the default.
 */
#include "platform/wine_prefix.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::ScopedEnvironment;
using test_support::TempDir;

// A result as one text, so that a table row can name either way out.
std::string shown(const platform::Result<std::string>& result) {
    // Turns success and failure into one string so that a table row can expect either, such as
    // "prefix /opt/wine" or "failure ..." with the message.
    return result ? "prefix " + *result : "failure " + result.message();
}

TEST(WinePrefix, TheEnvironmentsElseTheDefault) {
    struct Case {
        const char* name;
        std::optional<std::string> wineprefix, home;
        std::string expected;
    };
    // An empty variable counts as unset, and WINEPREFIX is returned as written with any trailing
    // separator. When HOME ends in a separator, .wine is joined without doubling it.
    const Case cases[] = {
        {"WINEPREFIX as written", "/opt/wine/", "/home/u", "prefix /opt/wine/"},
        {"WINEPREFIX without HOME", "/opt/wine", std::nullopt, "prefix /opt/wine"},
        {"no WINEPREFIX: ~/.wine", std::nullopt, "/home/u", "prefix /home/u/.wine"},
        {"an empty WINEPREFIX is none", "", "/home/u/", "prefix /home/u/.wine"},
        {"a relative WINEPREFIX is refused", "wine", "/home/u",
         "failure WINEPREFIX must be an absolute path: wine"},
        {"neither variable", std::nullopt, std::nullopt,
         "failure Neither WINEPREFIX nor HOME is set"},
        {"an empty HOME is none", std::nullopt, "", "failure Neither WINEPREFIX nor HOME is set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnvironment wineprefix("WINEPREFIX", c.wineprefix);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(shown(platform::wine_prefix()), c.expected);
    }
}

TEST(WinePrefix, ThePrefixWhoseDriveCHoldsAPath) {
    struct Case {
        const char* name;
        std::string path;
        std::optional<std::string> expected;
    };
    // The last drive_c component ends the prefix, matched without regard to case and with
    // backslashes read as separators. A dosdevices/c: step counts the same, but a component that
    // only begins with drive_c does not.
    const Case cases[] = {
        {"inside drive_c", "/home/u/.wine/drive_c/Games/FS9", "/home/u/.wine"},
        {"drive_c itself", "/home/u/.wine/drive_c/", "/home/u/.wine"},
        {"letter case ignored", "/p/Drive_C/FS9", "/p"},
        {"through a drive link", "/p/dosdevices/c:/Games/FSX", "/p"},
        {"the last drive_c counts", "/a/drive_c/b/drive_c/FS9", "/a/drive_c/b"},
        {"backslashes read as separators", "/p\\drive_c\\FS9", "/p"},
        {"a prefix at the root", "/drive_c/FS9", "/"},
        {"a name that only begins so", "/p/drive_c_copy/FS9", std::nullopt},
        {"outside any prefix", "/home/u/Games/FS9", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::prefix_holding(c.path), c.expected);
    }
}

TEST(WinePrefix, APathLinkedIntoAPrefixBelongsToIt) {
    TempDir dir;
    // The root is made canonical so the expected prefix matches the path once its links are
    // resolved.
    const std::string root = fs::canonical(dir.path()).string();
    dir.mkdir("prefix/drive_c/Games");
    fs::create_directory_symlink(root + "/prefix/drive_c/Games", root + "/games");
    // The path as written names no prefix; its links resolved, it lies in one (also where its
    // last folders do not exist yet).
    EXPECT_EQ(platform::prefix_holding(root + "/games/FS9"), root + "/prefix");
    // The path as written comes before where its links lead (here into another prefix).
    dir.mkdir("other/drive_c/FS9");
    // A link inside the prefix leads into another prefix, yet the prefix named by the path as
    // written still wins.
    fs::create_directory_symlink(root + "/other/drive_c/FS9", root + "/prefix/drive_c/FS9");
    EXPECT_EQ(platform::prefix_holding(root + "/prefix/drive_c/FS9"), root + "/prefix");
}

TEST(WinePrefix, ForAPathTheEnvironmentThenThePrefixHoldingItThenTheDefault) {
    struct Case {
        const char* name;
        std::optional<std::string> wineprefix;
        std::string path;
        std::string expected;
    };
    // A relative WINEPREFIX fails even where the path alone would name a prefix, so the variable
    // is checked before the path.
    const Case cases[] = {
        {"WINEPREFIX first", "/opt/wine", "/p/drive_c/FS9", "prefix /opt/wine"},
        {"then the prefix holding the path", std::nullopt, "/p/drive_c/FS9", "prefix /p"},
        {"then ~/.wine", std::nullopt, "/games/FS9", "prefix /home/u/.wine"},
        {"a relative WINEPREFIX is refused, even for a path in a prefix", "wine", "/p/drive_c/FS9",
         "failure WINEPREFIX must be an absolute path: wine"},
    };
    // HOME is fixed for all rows, so the default is /home/u/.wine.
    ScopedEnvironment home("HOME", "/home/u");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnvironment wineprefix("WINEPREFIX", c.wineprefix);
        EXPECT_EQ(shown(platform::wine_prefix_for(c.path)), c.expected);
    }
}

}  // namespace
