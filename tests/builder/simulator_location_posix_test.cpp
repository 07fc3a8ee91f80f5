// The simulators' folders from the registry of a Wine prefix (its system.reg, drive C: through
// its dosdevices links), as the builder finds them on Linux; on Windows the registry is the
// system's.
#include "builder/simulator_location.h"
#include "tests/support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/environment.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"

namespace quarnel {
namespace {

using test_support::ScopedEnvironment;
using test_support::set_environment;
using test_support::slurp;
using test_support::TempDir;

// A Wine prefix: system.reg and drive C: reached through dosdevices, as Wine lays them out.
struct WinePrefix {
    TempDir dir{"quarnel-wine"};
    // Writes system.reg with the registry header followed by the given keys. It also links
    // dosdevices/c: to ../drive_c with a relative link, so any folder found on drive C: is
    // reported through dosdevices/c:, as the tests below expect.
    explicit WinePrefix(const std::string& machine_keys) {
        dir.write("system.reg",
                  "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
                  "#arch=win32\n\n" +
                      machine_keys);
        dir.mkdir("drive_c");
        dir.mkdir("dosdevices");
        std::filesystem::create_directory_symlink("../drive_c", dir.path() + "dosdevices/c:");
    }
    // Dereferences Open's result at once, so it relies on Open succeeding for a prefix made as
    // above.
    WineRegistry registry() const { return *WineRegistry::Open(dir.path()); }
};

// Builds one key section as system.reg holds it, with backslashes doubled in the key and in the
// value and an extra dword value beside EXE Path. By default the key is the 9.0 one.
std::string Fs9Key(std::string_view exe_path, std::string_view key =
                                                  "Software\\\\Microsoft\\\\Microsoft Games\\\\"
                                                  "Flight Simulator\\\\9.0") {
    return "[" + std::string(key) + "] 1700000000\n#time=1da0000000000\n\"EXE Path\"=\"" +
           std::string(exe_path) + "\"\n\"Other\"=dword:00000001\n\n";
}

// EXE Path names C:\Program Files\FS9 while the folder on disk is "program files/fs9", and the
// found path takes the folder's own case. A folder found in the registry is not kept, so
// SaveSettings succeeds without making Quarnel.ini, which slurp reports as "<missing>".
TEST(SimulatorLocation, RegistryFolderIsFoundButNotRemembered) {
    WinePrefix prefix(Fs9Key("C:\\\\Program Files\\\\FS9"));
    prefix.dir.mkdir("drive_c/program files/fs9");
    const WineRegistry registry = prefix.registry();
    TempDir program;
    SimulatorFolders folders;
    LoadSettings(program.path(), folders);
    folders.fs2004 = FindSimulatorFolder(SimVersion::Fs2004, &registry, program.path());
    folders.fs2002 = FindSimulatorFolder(SimVersion::Fs2002, &registry, program.path());
    EXPECT_EQ(folders.fs2004, prefix.dir.path() + "dosdevices/c:/program files/fs9/");
    EXPECT_EQ(folders.fs2002, "");
    EXPECT_FALSE(folders.keep_fs2004);
    // Nothing to remember: no settings file is made.
    ASSERT_TRUE(SaveSettings(program.path(), folders));
    EXPECT_EQ(slurp(program.path() + "Quarnel.ini"), "<missing>");
}

// Only the Wow6432Node form of the 9.0 key exists, and it is found with the key and value names in
// another case, while the same name without Wow6432Node gives nullopt. In the value, escaped
// backslashes and quotes come out single and \x00e9 comes out as the byte 0xE9.
TEST(SimulatorLocation, RegistryValuesOfA64BitPrefixAndEscapedTexts) {
    WinePrefix prefix(
        Fs9Key(
            "C:\\\\Games\\\\Flight Sim \\\"9\\\"\\x00e9",
            "Software\\\\Wow6432Node\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\9.0") +
        Fs9Key("D:\\\\FS2002",
               "Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\8.0"));
    const WineRegistry registry = prefix.registry();
    EXPECT_EQ(
        registry.MachineString(
            "SOFTWARE\\Wow6432Node\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0", "exe path"),
        "C:\\Games\\Flight Sim \"9\"\xE9");
    EXPECT_EQ(registry.MachineString("Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0",
                                     "EXE Path"),
              std::nullopt);
    // The folder is made with the unescaped name before the lookup that returns it.
    prefix.dir.mkdir("drive_c/Games/Flight Sim \"9\"\xE9");
    EXPECT_EQ(FindSimulatorFolder(SimVersion::Fs2004, &registry, "/"),
              prefix.dir.path() + "dosdevices/c:/Games/Flight Sim \"9\"\xE9/");
    // Drive D: is not mapped in this prefix.
    EXPECT_EQ(FindSimulatorFolder(SimVersion::Fs2002, &registry, "/"), "");
}

// SetupPath already ends in a backslash, yet the found folder ends in a single '/'. FS2004 has no
// key in this prefix, and its lookup gives an empty path.
TEST(SimulatorLocation, FsxFromItsSettingsKeyItsRegistryValueOrTheFolderChooser) {
    // FSX is a 32-bit program: a 64-bit prefix keeps its key below Wow6432Node, with the
    // folder in "SetupPath" (with its closing backslash, as FSX's set-up writes it).
    WinePrefix prefix(
        "[Software\\\\Wow6432Node\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\10.0] "
        "1700000000\n\"SetupPath\"=\"C:\\\\Games\\\\FSX\\\\\"\n\n");
    prefix.dir.mkdir("drive_c/Games/FSX");
    const WineRegistry registry = prefix.registry();
    TempDir program;
    EXPECT_EQ(FindSimulatorFolder(SimVersion::Fsx, &registry, program.path()),
              prefix.dir.path() + "dosdevices/c:/Games/FSX/");
    EXPECT_EQ(FindSimulatorFolder(SimVersion::Fs2004, &registry, program.path()), "");

    // The key the FSX edition's set-up writes wins over the registry and is saved back.
    program.write("Quarnel.ini", "[General]\r\nFSXFolder=/sims/fsx/\r\n");
    SimulatorFolders folders;
    LoadSettings(program.path(), folders);
    EXPECT_EQ(folders, (SimulatorFolders{"", "", "/sims/fsx/", false, false, true}));
    EXPECT_EQ(UpdateCollectButtons(folders), (CollectButtons{false, false, true}));
    ASSERT_TRUE(SaveSettings(program.path(), folders));
    EXPECT_EQ(slurp(program.path() + "Quarnel.ini"), "[General]\r\nFSXFolder=/sims/fsx/\r\n");

    // A folder holding FSX.EXE, answered in the scripted dialog, fills only the FSX folder and
    // marks it kept.
    TempDir chosen;
    chosen.write("FSX.EXE", "");
    test_support::ScriptedInteraction ui;
    ui.folder_answers = {chosen.path()};
    SimulatorFolders browsed;
    EXPECT_TRUE(BrowseForSimulator(browsed, ui));
    EXPECT_EQ(browsed, (SimulatorFolders{"", "", chosen.path(), false, false, true}));
}

// EXE Path names a folder that does not exist, so the lookup falls back to the program's parent,
// which holds a Modules folder, and returns the unresolved "Builder/../" path. Started from sim
// itself, the parent holds no Modules folder and the result is empty.
TEST(SimulatorLocation, TheFolderAboveTheProgramServesWhenTheRegistryDoesNot) {
    WinePrefix prefix(Fs9Key("C:\\\\Missing"));
    const WineRegistry registry = prefix.registry();
    TempDir sim;
    sim.mkdir("Modules");
    const std::string program = sim.mkdir("Builder");
    const std::string expected = sim.path() + "Builder/../";
    EXPECT_EQ(FindSimulatorFolder(SimVersion::Fs2004, &registry, program), expected);
    // Neither registry key: both versions get the same folder.
    EXPECT_EQ(FindSimulatorFolder(SimVersion::Fs2002, nullptr, program), expected);
    EXPECT_EQ(FindSimulatorFolder(SimVersion::Fs2002, nullptr, sim.path()), "");
}

// FromEnvironment opens the prefix that WINEPREFIX names. Without that variable it fails until
// HOME/.wine exists, here as a link to the same prefix.
TEST(SimulatorLocation, TheRegistryIsTheUsersWinePrefix) {
    WinePrefix prefix(Fs9Key("C:\\\\FS9"));
    TempDir home;
    ScopedEnvironment saved_prefix("WINEPREFIX", prefix.dir.path());
    ScopedEnvironment saved_home("HOME", home.path());

    auto from_prefix = WineRegistry::FromEnvironment();
    ASSERT_TRUE(from_prefix);
    EXPECT_EQ(from_prefix->MachineString(
                  "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0", "EXE Path"),
              "C:\\FS9");
    set_environment("WINEPREFIX", std::nullopt);
    EXPECT_FALSE(WineRegistry::FromEnvironment());
    std::filesystem::create_directory_symlink(prefix.dir.path(), home.path() + ".wine");
    EXPECT_TRUE(WineRegistry::FromEnvironment());
}

}  // namespace
}  // namespace quarnel
