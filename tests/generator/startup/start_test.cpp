/*
 * Runs the generator's start-up steps against a temporary program folder and a scripted
 * interaction, then checks the context fields they set, the files they leave and the messages they
 * show. ProgramFolder pairs a temporary folder with a ProgramContext over a ScriptedInteraction
 * and points the context's program folder at it, so a test writes working files first and then
 * calls a step. StartFolder adds the FS2004 edition's airport list, its selection and the aircraft
 * list for the tests of the values loaded at start. Most cases run in tables under SCOPED_TRACE,
 * so a failure names its case.
 */
#include "generator/startup/start.h"
#include "tests/support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/paths.h"
#include "tests/support/environment.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace generator;
using test_support::slurp;
using test_support::TempDir;

TEST(FileExists, FilesFoldersAndMissingEntries) {
    test_support::TempDir dir;
    dir.write("fs9/scenery/x.bgl", "x");
    struct Case {
        std::string path;
        bool exists;
    } cases[] = {
        {dir.path() + "fs9/scenery", true},       {dir.path() + "fs9\\Scenery", true},
        {dir.path() + "fs9/scenery/x.bgl", true}, {dir.path() + "fs9/scenery/y.bgl", false},
        {dir.path() + "nofolder/x.bgl", false},   {"", false},
    };
    // The second case finds the folder though it is written with a backslash and a capital S, so
    // the separator and the case of the name do not decide the answer; an empty path counts as
    // missing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(generator::file_exists(c.path), c.exists);
    }
}

TEST(ChooseFolder, CancelGivesEmptyText) {
    test_support::ScriptedInteraction ui;
    ui.folder_answers = {"/sim/fs9", ""};
    EXPECT_EQ(generator::choose_folder(ui, "Select FS2004-Path", "/home/me"), "/sim/fs9");
    // An empty answer stands for a cancelled dialog, and once the scripted answers run out the
    // result is empty as well.
    EXPECT_EQ(generator::choose_folder(ui, "again", ""), "");
    EXPECT_EQ(generator::choose_folder(ui, "queue empty", ""), "");
    // The first call's start folder and prompt reach the interaction as they were given.
    EXPECT_EQ(ui.start_folders.front(), "/home/me");
    EXPECT_EQ(ui.prompts.front(), "Select FS2004-Path");
}

// A program folder with an edition's working files, and the context over it.
struct ProgramFolder {
    explicit ProgramFolder(const Edition& edition) : context(edition, ui) {
        // The folder's path ends with a separator, and the steps join working file names straight
        // onto it.
        context.program_folder = dir.path();
    }
    std::string write(std::string_view name, std::string_view text) const {
        return dir.write(name, text);
    }
    TempDir dir;
    test_support::ScriptedInteraction ui;
    // Members are built in the order they are declared, so dir and ui already exist when the
    // constructor hands ui to context.
    ProgramContext context;
};

TEST(RefuseRunningSimulator, EditionMessageTitledBreak) {
    for (const Edition* edition : {&fsx_edition(), &fs2004_edition()}) {
        SCOPED_TRACE(edition->window_title);
        ProgramFolder folder(*edition);
        EXPECT_EQ(refuse_running_simulator(folder.context, [] { return std::string(); }),
                  Flow::Continue);
        EXPECT_TRUE(folder.ui.messages.empty());
        // Any window name ends the start, here the FSX one even for the FS2004 edition, while the
        // message text follows the edition and not the name.
        EXPECT_EQ(
            refuse_running_simulator(folder.context, [] { return "Microsoft Flight Simulator X"; }),
            Flow::EndNow);
        ASSERT_EQ(folder.ui.messages.size(), 1u);
        EXPECT_EQ(folder.ui.messages[0].title, "Break");
        EXPECT_EQ(folder.ui.messages[0].text,
                  edition->is_fsx() ? "FSX is running, please finish the Simulator ! "
                                    : "FS2004 is running, please finish the Simulator ! ");
    }
}

TEST(PrepareProgramFolder, ClearsSwitchOpenAndDeletesTheErrorLog) {
    ProgramFolder folder(fs2004_edition());
    folder.write("error.log", "old");
    folder.context.switch_open = true;
    // The path of the temporary folder ends with a separator; removing it checks that
    // prepare_program_folder puts it back.
    std::string without_separator = folder.dir.path();
    without_separator.pop_back();
    prepare_program_folder(folder.context, without_separator);
    EXPECT_FALSE(folder.context.switch_open);
    EXPECT_EQ(folder.context.program_folder, folder.dir.path());
    EXPECT_FALSE(file_exists(folder.dir.path() + "error.log"));
    prepare_program_folder(folder.context, folder.dir.path());  // no log: nothing to do
    EXPECT_EQ(folder.context.program_folder, folder.dir.path());
}

TEST(ClaimSingleInstance, SecondClaimFailsWhileTheFirstHoldsIt) {
    TempDir locks;
    // The lock folder is moved into a temporary folder, so the locks of this test meet no others.
    test_support::set_environment("RUNVALE_LOCK_DIR", locks.path());
    {
        auto first = claim_single_instance(fs2004_edition());
        ASSERT_TRUE(first.lock.has_value());
        EXPECT_FALSE(claim_single_instance(fs2004_edition()).lock.has_value());
        EXPECT_TRUE(claim_single_instance(fsx_edition()).lock.has_value());  // the other edition
    }
    EXPECT_TRUE(claim_single_instance(fs2004_edition()).lock.has_value());
    // The variable is removed again, so later tests use the default lock folder.
    test_support::set_environment("RUNVALE_LOCK_DIR", std::nullopt);
}

TEST(LocateSimulator, ReadsFspathPerEdition) {
    ProgramFolder fsx(fsx_edition());
    fsx.write("fspath.ini", "/sim/fsx/\r\n/sim/fsx/SimObjects/Airplanes/\r\n");
    EXPECT_EQ(locate_simulator(fsx.context, {}), Flow::Continue);
    EXPECT_EQ(fsx.context.simulator_folder, "/sim/fsx/");
    EXPECT_EQ(fsx.context.aircraft_folder, "/sim/fsx/SimObjects/Airplanes/");
    EXPECT_EQ(fsx.context.aircraft_folder_in_use(), "/sim/fsx/SimObjects/Airplanes/");

    // FS2004 reads only the first line of fspath.ini, and its aircraft folder in use is derived
    // from the simulator folder with "aircraft" and a trailing separator.
    ProgramFolder fs9(fs2004_edition());
    fs9.write("fspath.ini", "/sim/fs9/\r\n/ignored/\r\n");
    fs9.write("airports_FS2004.txt", "EDDF\r\n");
    EXPECT_EQ(locate_simulator(fs9.context, {}), Flow::Continue);
    EXPECT_EQ(fs9.context.simulator_folder, "/sim/fs9/");
    EXPECT_EQ(fs9.context.aircraft_folder, "");
    EXPECT_EQ(fs9.context.aircraft_folder_in_use(),
              platform::with_trailing_separator("/sim/fs9/aircraft"));
    // With fspath.ini present this is no first start, so the airport list is left in place.
    EXPECT_TRUE(file_exists(fs9.dir.path() + "airports_FS2004.txt"));
    EXPECT_TRUE(fs9.ui.messages.empty());
}

// A NUL byte in fspath.ini was read into the simulator folder, and the compiler, which got the
// folder cut at it, left a traffic file in the simulator's main folder.
TEST(LocateSimulator, AControlCharacterInAFolderOfFspathEndsAtOnce) {
    const struct Case {
        const char* name;
        bool fsx;
        std::string fspath;
        const char* role;  // empty: accepted
        std::string shown;
    } cases[] = {
        {"NUL in the simulator folder", false, std::string("/sim/fs9\0/\r\n", 12),
         "simulator folder", "/sim/fs9?/"},
        {"tab in the simulator folder", true, "/sim/f\tsx/\r\n/sim/fsx/SimObjects/Airplanes/\r\n",
         "simulator folder", "/sim/f?sx/"},
        {"DEL in the simulator folder", false, "/sim/fs9\x7f/\r\n", "simulator folder",
         "/sim/fs9?/"},
        {"NUL in the FSX aircraft folder", true,
         std::string("/sim/fsx/\r\n/sim/fsx/Sim\0bjects/\r\n", 33), "aircraft folder",
         "/sim/fsx/Sim?bjects/"},
        {"FS2004 passes over its second line", false, std::string("/sim/fs9/\r\n\x01\r\n", 14), "",
         ""},
    };
    // The cases that hold a NUL are built with an explicit length, since the literal would
    // otherwise end at the NUL; for example "/sim/fs9\0/\r\n" is 12 bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder(c.fsx ? fsx_edition() : fs2004_edition());
        folder.write("fspath.ini", c.fspath);
        int setups = 0;
        const FirstStartSetup setup = [&](ProgramContext&) {
            ++setups;
            return Flow::Continue;
        };
        // An empty role marks a file that is accepted, such as FS2004's ignored second line
        // holding a control character.
        if (std::string(c.role).empty()) {
            EXPECT_EQ(locate_simulator(folder.context, setup), Flow::Continue);
            EXPECT_TRUE(folder.ui.messages.empty());
            continue;
        }
        // A rejected folder ends the start before the set-up runs and leaves the simulator folder
        // empty.
        EXPECT_EQ(locate_simulator(folder.context, setup), Flow::EndNow);
        EXPECT_EQ(setups, 0);
        EXPECT_EQ(folder.context.simulator_folder, "");
        EXPECT_EQ(folder.ui.messages.size(), 1u);
        // The count check is not fatal, so this guard keeps the loop from indexing an empty
        // message list.
        if (folder.ui.messages.empty()) continue;
        EXPECT_EQ(folder.ui.messages[0].title, "Break");
        EXPECT_EQ(folder.ui.messages[0].text,
                  folder.dir.path() + "fspath.ini names a " + c.role +
                      " that holds a control character (shown as ?), which the programs it "
                      "starts and their settings files cannot carry:\n" +
                      c.shown + "\nDelete the file and start again to choose the folder. ");
    }
}

TEST(LocateSimulator, FirstStartRunsTheSetUp) {
    for (const Edition* edition : {&fsx_edition(), &fs2004_edition()}) {
        SCOPED_TRACE(edition->window_title);
        ProgramFolder folder(*edition);
        folder.write(std::string(edition->airport_list), "EDDF\r\n");
        int setups = 0;
        const FirstStartSetup setup = [&](ProgramContext& context) {
            ++setups;
            context.simulator_folder = "/chosen/";
            return Flow::Continue;
        };
        EXPECT_EQ(locate_simulator(folder.context, setup), Flow::Continue);
        EXPECT_EQ(setups, 1);
        EXPECT_EQ(folder.context.simulator_folder, "/chosen/");
        // Only the FS2004 edition's list is rebuilt by the set-up, so only it goes first.
        EXPECT_EQ(file_exists(folder.dir.path() + std::string(edition->airport_list)),
                  edition->is_fsx());
        // No fspath.ini was written, so the set-up is reached again, and its EndNow is passed on
        // as the result.
        EXPECT_EQ(locate_simulator(folder.context, [](ProgramContext&) { return Flow::EndNow; }),
                  Flow::EndNow);
    }
}

TEST(LocateSimulator, WithoutSetUpAMissingFspathEndsWithAMessage) {
    ProgramFolder folder(fs2004_edition());
    // An empty set-up function cannot handle the first start, so the missing fspath.ini ends the
    // start with a message naming the full path.
    EXPECT_EQ(locate_simulator(folder.context, {}), Flow::EndNow);
    ASSERT_EQ(folder.ui.messages.size(), 1u);
    EXPECT_EQ(folder.ui.messages[0].title, "Break");
    EXPECT_EQ(folder.ui.messages[0].text, folder.dir.path() + "fspath.ini not found !");
}

// A program folder with the FS2004 edition's lists, for the values the start-up reads.
struct StartFolder : ProgramFolder {
    StartFolder() : ProgramFolder(fs2004_edition()) {
        write("airports_FS2004.txt",
              "EDDK,N50* 52.00',E7* 8.57',302\r\n"
              "EDDF,N50* 2.00',E8* 34.22',364\r\n"
              "EDDM,N48* 21.23',E11* 47.17',1487\r\n"
              "XEDDF,N1* 0.00',E1* 0.00',1\r\n");
        // The third line " 1 " still checks EDDM despite its blanks, as the expected {0, 1, 1, 0}
        // below shows.
        write("airports_used.ini", "0\r\n0\r\n 1 \r\n0\r\n");
        write("aircrafts_FS2004.txt", "Boeing 737,450\r\nA320,480\r\nDash 8,300\r\n");
    }
};

TEST(LoadStartValues, MainAirportFirstLineCheckedAndTop) {
    StartFolder folder;
    const StartValues values = load_start_values(folder.context, "EDDF");
    EXPECT_EQ(values.main_airport, "EDDF");
    EXPECT_EQ(values.airports.entries.size(), 4u);
    // EDDF is checked although its selection line holds 0; XEDDF, which holds it too, is not.
    EXPECT_EQ(values.airports.checked, (std::vector<char>{0, 1, 1, 0}));
    // The top entry is EDDF at index 1, the first entry that contains the main airport; XEDDF also
    // contains it but comes later.
    EXPECT_EQ(values.airports_top, 1);
    EXPECT_TRUE(values.missing_lists.empty());
}

TEST(LoadStartValues, TopEntriesOfBothLists) {
    struct Case {
        const char* name;
        std::string main_airport;
        const char* aircraft_selection;
        int airports_top;
        int aircraft_top;
        std::vector<char> aircraft_checked;
    } cases[] = {
        {"main airport found, no aircraft checked", "EDDM", "0\r\n0\r\n0\r\n", 2, 0, {0, 0, 0}},
        {"main airport nowhere, aircraft 2 and 3 checked",
         "LOWW",
         "0\r\n1\r\n1\r\n",
         0,
         1,
         {0, 1, 1}},
        {"empty main airport is in every line", "", "", 0, 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartFolder folder;
        folder.write("aircrafts_used.ini", c.aircraft_selection);
        const StartValues values = load_start_values(folder.context, c.main_airport);
        // Airports_top is the first entry containing the main airport, or 0 when none does: EDDM
        // gives 2, LOWW gives 0, and the empty name is in every line, which gives 0. Aircraft_top
        // is the first checked aircraft, or 0 when none is checked.
        EXPECT_EQ(values.airports_top, c.airports_top);
        EXPECT_EQ(values.aircraft_top, c.aircraft_top);
        // Aircraft entries keep only the title before the comma, and an empty selection file
        // leaves every aircraft unchecked.
        EXPECT_EQ(values.aircraft.entries.to_vector(),
                  (std::vector<std::string>{"Boeing 737", "A320", "Dash 8"}));
        EXPECT_EQ(values.aircraft.checked, c.aircraft_checked);
    }
}

TEST(LoadStartValues, TimesAndAirplanesAtTheGround) {
    struct Case {
        const char* times_ini;  // nullptr: no file
        Times times;
        std::string planes;
    } cases[] = {
        {"5\r\n60\r\n", {"5", "60"}, "6"},     {"60\r\n720\r\n", {"60", "720"}, "6"},
        {"1\r\n60\r\n", {"1", "60"}, "30"},    {nullptr, {"5", "60"}, "6"},
        {"0\r\n60\r\n", {"0", "60"}, "0"},     {"\r\n60\r\n", {"", "60"}, "0"},
        {"abc\r\n60\r\n", {"abc", "60"}, "0"}, {"2.5\r\n60\r\n", {"2.5", "60"}, "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.times_ini == nullptr ? "no times.ini" : c.times_ini);
        StartFolder folder;
        if (c.times_ini != nullptr) folder.write("times.ini", c.times_ini);
        const StartValues values = load_start_values(folder.context, "EDDF");
        // The times keep the text as it was read, "abc" and "2.5" included, and a missing
        // times.ini gives 5 and 60. An on-ground time of 0, an empty one or one that is not a
        // number gives "0" planes, while "2.5" is read as a number and gives "12".
        EXPECT_EQ(values.times, c.times);
        EXPECT_EQ(values.planes_on_ground, c.planes);
    }
}

TEST(LoadStartValues, MissingFilesGiveEmptyListsAndNameTheLists) {
    ProgramFolder folder(fsx_edition());
    const StartValues values = load_start_values(folder.context, "EDDF");
    EXPECT_TRUE(values.airports.entries.empty());
    EXPECT_TRUE(values.aircraft.entries.empty());
    EXPECT_EQ(values.airports_top, 0);
    // Both missing lists are named with full paths, the airport list first; the FSX edition's file
    // names are used.
    EXPECT_EQ(values.missing_lists,
              (std::vector<std::string>{folder.dir.path() + "airports_FSX.txt",
                                        folder.dir.path() + "aircrafts_FSX.txt"}));
    // Without a stored main airport in the folder the stored value is read as empty.
    EXPECT_EQ(read_stored_main_airport(folder.context), "");
}

}  // namespace
