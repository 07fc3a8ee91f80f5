#include "generator/startup/start.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

TEST(FileExists, FilesFoldersAndMissingEntries) {
    testing_support::TempDir dir;
    dir.write("fs9/scenery/x.bgl", "x");
    struct Case {
        std::string path;
        bool exists;
    } cases[] = {
        {dir.path() + "fs9/scenery", true},
        {dir.path() + "fs9\\Scenery", true},
        {dir.path() + "fs9/scenery/x.bgl", true},
        {dir.path() + "fs9/scenery/y.bgl", false},
        {dir.path() + "nofolder/x.bgl", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(generator::file_exists(c.path), c.exists);
    }
}

TEST(ChooseFolder, CancelGivesEmptyText) {
    platform::ScriptedInteraction ui;
    ui.folder_answers = {"/sim/fs9", ""};
    EXPECT_EQ(generator::choose_folder(ui, "Select FS2004-Path"), "/sim/fs9");
    EXPECT_EQ(generator::choose_folder(ui, "again"), "");
    EXPECT_EQ(generator::choose_folder(ui, "queue empty"), "");
    EXPECT_EQ(ui.prompts.front(), "Select FS2004-Path");
}

}  // namespace
