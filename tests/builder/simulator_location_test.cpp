/*
 * Tests the settings file and the folder chooser without any registry. LoadSettings fills
 * SimulatorFolders and marks each folder read from Quarnel.ini as kept. SaveSettings writes back
 * only the kept folders and removes the other folders' keys. BrowseForSimulator sets a folder from
 * the simulator program found in the chosen folder, and UpdateCollectButtons turns the known
 * folders into the enabled collect buttons.
 */
#include "builder/simulator_location.h"
#include "tests/support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/interaction.h"
#include "tests/support/temp_dir.h"

namespace quarnel {
namespace {

using test_support::slurp;
using test_support::TempDir;

// The kept FS2004 value is written back exactly, backslashes and CRLF included, while FS2002,
// found by nothing, enables no button.
TEST(SimulatorLocation, SettingsFileFolderIsKeptAndWrittenBack) {
    TempDir program;
    program.write("Quarnel.ini", "[General]\r\nFS2004Folder=C:\\FS9\\\r\n");
    SimulatorFolders folders;
    LoadSettings(program.path(), folders);
    EXPECT_EQ(folders.fs2004, "C:\\FS9\\");
    EXPECT_TRUE(folders.keep_fs2004);
    EXPECT_TRUE(folders.fs2002.empty());
    EXPECT_FALSE(folders.keep_fs2002);
    // No registry and no MODULES above the program: FS2002 stays unknown.
    folders.fs2002 = FindSimulatorFolder(SimVersion::Fs2002, nullptr, program.path());
    EXPECT_EQ(folders.fs2002, "");
    EXPECT_EQ(UpdateCollectButtons(folders), (CollectButtons{true, false, false}));

    ASSERT_TRUE(SaveSettings(program.path(), folders));
    EXPECT_EQ(slurp(program.path() + "Quarnel.ini"), "[General]\r\nFS2004Folder=C:\\FS9\\\r\n");
}

// File name, section and key match in any case, and the 260-character FS2004 value is dropped and
// left unkept.
TEST(SimulatorLocation, SettingsValuesAreUsedAsTheyStandOrRefusedWhenTooLong) {
    TempDir program;
    const std::string too_long(260, 'x');
    program.write("quarnel.INI",
                  "[general]\r\nfs2002folder=/sims/fs2002\r\nFS2004Folder=" + too_long + "\r\n");
    SimulatorFolders folders;
    LoadSettings(program.path(), folders);
    // Without a closing separator: the run's Scenery.cfg is then "/sims/fs2002Scenery.cfg".
    EXPECT_EQ(folders.fs2002, "/sims/fs2002");
    EXPECT_TRUE(folders.keep_fs2002);
    EXPECT_EQ(folders.fs2004, "");
    EXPECT_FALSE(folders.keep_fs2004);
}

TEST(SimulatorLocation, BrowsingTakesTheFolderOfTheProgramItHolds) {
    TempDir both;
    both.write("FS9.exe", "");
    both.write("FS2002.exe", "");
    TempDir fs2002;
    fs2002.write("fs2002.EXE", "");
    TempDir neither;

    test_support::ScriptedInteraction ui;
    // Answers are used in order: the first folder without its closing separator, which comes back
    // with it; a folder with neither program; an empty answer taken as a cancel; then a folder
    // with only fs2002.EXE.
    ui.folder_answers = {both.path().substr(0, both.path().size() - 1), neither.path(), "",
                         fs2002.path()};
    SimulatorFolders folders;
    EXPECT_TRUE(BrowseForSimulator(folders, ui));
    // The folder holds both FS9.exe and FS2002.exe, yet it is taken only as the FS2004 folder.
    EXPECT_EQ(folders, (SimulatorFolders{"", both.path(), "", false, true, false}));
    EXPECT_FALSE(BrowseForSimulator(folders, ui));  // neither program
    EXPECT_FALSE(BrowseForSimulator(folders, ui));  // cancelled
    EXPECT_EQ(folders, (SimulatorFolders{"", both.path(), "", false, true, false}));
    EXPECT_TRUE(BrowseForSimulator(folders, ui));
    EXPECT_EQ(folders, (SimulatorFolders{fs2002.path(), both.path(), "", true, true, false}));
    EXPECT_EQ(ui.prompts.front(), "Please locate the main folder for FSX, FS2004 or FS2002");
    EXPECT_EQ(UpdateCollectButtons(folders), (CollectButtons{true, true, false}));
}

// No folder is kept, so both keys of [General] go, while the section header and [Other] stay.
TEST(SimulatorLocation, SavingRemovesTheKeysOfFoldersNotKept) {
    TempDir program;
    program.write("Quarnel.ini",
                  "[General]\r\nFS2002Folder=\r\nFS2004Folder=/old/\r\n[Other]\r\nx=1\r\n");
    SimulatorFolders folders;
    folders.fs2004 = "/found/by/registry/";
    ASSERT_TRUE(SaveSettings(program.path(), folders));
    EXPECT_EQ(slurp(program.path() + "Quarnel.ini"), "[General]\r\n[Other]\r\nx=1\r\n");
}

}  // namespace
}  // namespace quarnel
