/*
 * Tests for the program's working files. A list file is read together with its selection file, and
 * the marks are written back matched to the list's current text rather than to line positions. The
 * tests also cover the times, main airport, simulator location and window size files, and saving
 * every choice of the main window at once. Lines may end in CR LF or LF alone, and every file is
 * written back with CR LF. Each test builds its files in a fresh temporary folder.
 */
#include "generator/startup/working_files.h"

#include <gtest/gtest.h>

#include "generator/editions/edition.h"
#include "platform/directory.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace generator;
using test_support::slurp;
using test_support::TempDir;

// Only a line that is "1" with spaces around it counts as checked. A tab is not trimmed like a
// space, so "\t1" stays unchecked, and "01", "1.0" and "2" fail as well.
TEST(SelectionLine, OnlyOneWithBlanksAroundChecks) {
    struct Case {
        std::string line;
        bool checked;
    } cases[] = {
        {"1", true},  {" 1", true}, {"1  ", true}, {"  1  ", true}, {"0", false},   {"-1", false},
        {"2", false}, {"", false},  {"01", false}, {"1.0", false},  {"\t1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.line + "'");
        EXPECT_EQ(is_checked_line(c.line), c.checked);
    }
}

TEST(LoadList, ReadsListAndSelectionTogether) {
    TempDir dir;
    dir.write("list.txt", "EDDF,a\r\nEDDK,b\r\nEDDM,c\r\nEDDH,d\r\n");
    // The selection file has three lines for four entries, so EDDH has no line and ends up
    // unchecked, giving {1, 0, 1, 0}. The spaces around " 1 " do not stop it counting.
    dir.write("sel.ini", " 1 \r\n0\r\n1\r\n");  // one line short
    const LoadedList list =
        load_list(dir.path() + "list.txt", dir.path() + "sel.ini", ListKind::WholeLines);
    EXPECT_TRUE(list.list_found);
    EXPECT_EQ(list.entries.to_vector(),
              (std::vector<std::string>{"EDDF,a", "EDDK,b", "EDDM,c", "EDDH,d"}));
    EXPECT_EQ(list.checked, (std::vector<char>{1, 0, 1, 0}));
}

// The file on disk is aircrafts_FSX.txt but is opened as AIRCRAFTS_fsx.TXT, so the name's case
// does not matter here. "A320, Lufthansa,..." gives "A320", and a line without a comma is kept
// whole. A missing selection file leaves every entry unchecked.
TEST(LoadList, AircraftEntriesAreTheTitlesBeforeTheFirstComma) {
    TempDir dir;
    dir.write("aircrafts_FSX.txt",
              "Boeing 737,450,RAMP\r\nA320, Lufthansa,480,GATE\r\nNoComma\r\n");
    const LoadedList list = load_list(dir.path() + "AIRCRAFTS_fsx.TXT", dir.path() + "missing.ini",
                                      ListKind::AircraftTitles);
    EXPECT_EQ(list.entries.to_vector(),
              (std::vector<std::string>{"Boeing 737", "A320", "NoComma"}));
    EXPECT_EQ(list.checked, (std::vector<char>{0, 0, 0}));
}

// The selection file exists, but without its list nothing is read from it, so checked stays empty
// instead of holding one mark.
TEST(LoadList, MissingListGivesAnEmptyList) {
    TempDir dir;
    dir.write("sel.ini", "1\r\n");
    const LoadedList list =
        load_list(dir.path() + "nothing.txt", dir.path() + "sel.ini", ListKind::WholeLines);
    EXPECT_FALSE(list.list_found);
    EXPECT_TRUE(list.entries.empty());
    EXPECT_TRUE(list.checked.empty());
}

TEST(WriteSelection, OneLinePerListLineFromTheChecks) {
    TempDir dir;
    dir.write("list.txt", "A\r\nB\r\nC\r\n");
    const generator::TextList shown = {"A", "B", "C"};
    struct Case {
        const char* name;
        std::vector<char> checked;
        const char* expected;
    } cases[] = {
        {"only the second", {0, 1, 0}, "0\r\n1\r\n0\r\n"},
        {"fewer checks than lines", {1}, "1\r\n0\r\n0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(write_selection(dir.path() + "list.txt", ListKind::WholeLines,
                                  dir.path() + "sel.ini", shown, c.checked),
                  SelectionWrite::Written);
        EXPECT_EQ(slurp(dir.path() + "sel.ini"), c.expected);
    }
    // Nothing but the list and the selection file is left behind.
    EXPECT_EQ(platform::list_directory(dir.path()).size(), 2u);
}

// The list file rewritten under the open window (the airport list builder run by hand): each
// mark stays with the text it was given to, never with the line now at its position.
TEST(WriteSelection, ListRewrittenSinceShownKeepsMarksWithTheirText) {
    TempDir dir;
    // LFPG,b and LFPG,d are the checked ones. In "a line inserted before" they now sit at
    // positions 4 and 6, so those lines get the 1s.
    const generator::TextList shown = {"EDDF,a", "LFPG,b", "EGLL,c", "LFPG,d"};
    const std::vector<char> checked = {0, 1, 0, 1};
    struct Case {
        const char* name;
        const char* list_now;
        ListKind kind;
        const char* expected;
    } cases[] = {
        {"a line inserted before", "AAAA,x\r\nEDDF,a\r\nLFOU,y\r\nLFPG,b\r\nEGLL,c\r\nLFPG,d\r\n",
         ListKind::WholeLines, "0\r\n0\r\n0\r\n1\r\n0\r\n1\r\n"},
        {"a checked line removed", "EDDF,a\r\nEGLL,c\r\nLFPG,d\r\n", ListKind::WholeLines,
         "0\r\n0\r\n1\r\n"},
        {"a checked line changed", "EDDF,a\r\nLFPG,B2\r\nEGLL,c\r\nLFPG,d\r\n",
         ListKind::WholeLines, "0\r\n0\r\n0\r\n1\r\n"},
        {"the same text twice, then once", "LFPG,b\r\nEDDF,a\r\n", ListKind::WholeLines,
         "1\r\n0\r\n"},
        {"catalogue lines compared by title", "EGLL,900\r\nLFPG,450,GATE\r\n",
         ListKind::AircraftTitles, "0\r\n0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("list.txt", c.list_now);
        EXPECT_EQ(write_selection(dir.path() + "list.txt", c.kind, dir.path() + "sel.ini", shown,
                                  checked),
                  SelectionWrite::Written);
        EXPECT_EQ(slurp(dir.path() + "sel.ini"), c.expected);
    }
    // Duplicate titles are paired in order. The first "Jet" in the new list takes the first shown
    // Jet's mark (1), the second takes the second Jet's (0), Prop was unchecked, and "New" was
    // never shown. That gives 0, 1, 0, 0.
    const generator::TextList titles = {"Jet", "Prop", "Jet"};
    dir.write("list.txt", "Prop,300\r\nJet,450\r\nJet,460\r\nNew,500\r\n");
    EXPECT_EQ(write_selection(dir.path() + "list.txt", ListKind::AircraftTitles,
                              dir.path() + "sel.ini", titles, {1, 0, 0}),
              SelectionWrite::Written);
    EXPECT_EQ(slurp(dir.path() + "sel.ini"), "0\r\n1\r\n0\r\n0\r\n");
}

// When the list cannot be read, nothing can be matched, so the old selection file is kept byte for
// byte and the result is ListUnreadable.
TEST(WriteSelection, UnreadableListLeavesTheSelectionFileAsItWas) {
    TempDir dir;
    dir.write("sel.ini", "1\r\n1\r\n");
    EXPECT_EQ(write_selection(dir.path() + "gone.txt", ListKind::WholeLines, dir.path() + "sel.ini",
                              {"A", "B"}, {0, 0}),
              SelectionWrite::ListUnreadable);
    EXPECT_EQ(slurp(dir.path() + "sel.ini"), "1\r\n1\r\n");
}

// The target lies in a folder that does not exist, so the write can only fail. That is reported as
// WriteFailed, not as Written.
TEST(WriteSelection, UnwritableTargetIsReported) {
    TempDir dir;
    dir.write("list.txt", "A\r\n");
    EXPECT_EQ(write_selection(dir.path() + "list.txt", ListKind::WholeLines,
                              dir.path() + "no/such/sel.ini", {"A"}, {1}),
              SelectionWrite::WriteFailed);
}

// The defaults "5" and "60" fill in only lines that are missing. A present but empty first line
// reads as "". Text read back keeps its spaces and any trailing characters.
TEST(Times, ReadAsWrittenWithDefaultsForMissingLines) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
        Times times;
    } cases[] = {
        {"no file", nullptr, {"5", "60"}},
        {"empty file", "", {"5", "60"}},
        {"one line", "7\r\n", {"7", "60"}},
        {"as read", " 2.5 \r\n120x\r\nextra\r\n", {" 2.5 ", "120x"}},
        {"empty first line", "\r\n90\r\n", {"", "90"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::remove_file(dir.path() + "times.ini");
        if (c.content != nullptr) dir.write("times.ini", c.content);
        EXPECT_EQ(read_times(dir.path() + "times.ini"), c.times);
    }
    // Writing trims the spaces from each value: "  5 " is stored as "5" and " 60" as "60".
    ASSERT_TRUE(write_times(dir.path() + "times.ini", {"  5 ", " 60"}));
    EXPECT_EQ(slurp(dir.path() + "times.ini"), "5\r\n60\r\n");
}

TEST(WorkingFiles, FirstLineAndSimulatorLocation) {
    TempDir dir;
    // A missing file gives nullopt, while an existing empty file gives "", so callers can tell the
    // two apart.
    EXPECT_EQ(read_first_line(dir.path() + "airport.ini"), std::nullopt);
    dir.write("airport.ini", "");
    EXPECT_EQ(read_first_line(dir.path() + "airport.ini"), "");
    // The main airport is written exactly as given, spaces and lower case included, followed by CR
    // LF.
    ASSERT_TRUE(write_main_airport(dir.path() + "airport.ini", " eddf "));
    EXPECT_EQ(slurp(dir.path() + "airport.ini"), " eddf \r\n");
    EXPECT_EQ(read_first_line(dir.path() + "airport.ini"), " eddf ");

    EXPECT_EQ(read_fspath(dir.path() + "fspath.ini"), std::nullopt);
    dir.write("fspath.ini", "C:\\FSX\\\r\nC:\\FSX\\SimObjects\\Airplanes\\\r\n");
    EXPECT_EQ(read_fspath(dir.path() + "fspath.ini"),
              (SimulatorLocation{"C:\\FSX\\", "C:\\FSX\\SimObjects\\Airplanes\\"}));
    dir.write("fspath.ini", "/sim/fs9/\r\n");
    // With only one line, the second part of the location comes back as an empty string, not
    // nullopt.
    EXPECT_EQ(read_fspath(dir.path() + "fspath.ini"), (SimulatorLocation{"/sim/fs9/", ""}));
}

// Working files saved with line feeds only were misread without a word: the selection read as
// nothing chosen, fspath.ini gave a folder ending in a line feed, airport.ini a main airport
// with one.
TEST(WorkingFiles, LineFeedsAloneEndLines) {
    TempDir dir;
    // The list mixes LF and CR LF line ends, and all three entries are split correctly.
    dir.write("list.txt", "EDDF,a\nEDDK,b\r\nEDDM,c\n");
    dir.write("sel.ini", "0\n1\n1\n");
    const LoadedList list =
        load_list(dir.path() + "list.txt", dir.path() + "sel.ini", ListKind::WholeLines);
    EXPECT_EQ(list.entries.to_vector(), (std::vector<std::string>{"EDDF,a", "EDDK,b", "EDDM,c"}));
    EXPECT_EQ(list.checked, (std::vector<char>{0, 1, 1}));
    EXPECT_EQ(write_selection(dir.path() + "list.txt", ListKind::WholeLines, dir.path() + "out.ini",
                              list.entries, list.checked),
              SelectionWrite::Written);
    // The lines were read with LF alone but are written back with CR LF.
    EXPECT_EQ(slurp(dir.path() + "out.ini"), "0\r\n1\r\n1\r\n");

    dir.write("fspath.ini", "/sim/\n/sim/SimObjects/Airplanes/\n");
    EXPECT_EQ(read_fspath(dir.path() + "fspath.ini"),
              (SimulatorLocation{"/sim/", "/sim/SimObjects/Airplanes/"}));
    dir.write("airport.ini", "EDDF\n");
    EXPECT_EQ(read_first_line(dir.path() + "airport.ini"), "EDDF");
    dir.write("times.ini", "10\n90\n");
    EXPECT_EQ(read_times(dir.path() + "times.ini"), (Times{"10", "90"}));
}

// A program folder of the FS2004 edition with both lists, and the choices of a main window over
// them.
struct SavedFolder {
    // The program folder is an FS2004 edition folder. The choices pair each shown list text with
    // its mark, and the times carry stray spaces so that trimming can be checked.
    SavedFolder() : context(fs2004_edition(), ui) {
        context.program_folder = dir.path();
        dir.write("airports_FS2004.txt", "EDDK,1\r\nEDDF,2\r\nEDDM,3\r\n");
        dir.write("aircrafts_FS2004.txt", "Boeing 737,450\r\nA320,480\r\n");
        choices.main_airport = " eddf ";
        choices.airports = {{"EDDK,1", false}, {"EDDF,2", true}, {"EDDM,3", false}};
        choices.aircraft = {{"Boeing 737", false}, {"A320", true}};
        choices.time_between = " 7 ";
        choices.time_on_ground = "90x ";
    }
    TempDir dir;
    test_support::ScriptedInteraction ui;
    ProgramContext context;
    MainWindowChoices choices;
};

TEST(SaveWorkingFiles, WritesTheChoicesIntoTheirFiles) {
    SavedFolder folder;
    // An empty result means every file was written, and no message reached the user.
    EXPECT_TRUE(save_working_files(folder.context, folder.choices).empty());
    const std::string& path = folder.dir.path();
    EXPECT_EQ(slurp(path + "airport.ini"), " eddf \r\n");
    EXPECT_EQ(slurp(path + "airports_used.ini"), "0\r\n1\r\n0\r\n");
    EXPECT_EQ(slurp(path + "aircrafts_used.ini"), "0\r\n1\r\n");
    // " 7 " is stored as "7" and "90x " as "90x": only the spaces go, and the text is not checked
    // as a number.
    EXPECT_EQ(slurp(path + "times.ini"), "7\r\n90x\r\n");
    // Six entries remain: the two lists and the four files written.
    EXPECT_EQ(platform::list_directory(path).size(), size_t{6});  // no scratch file left
    EXPECT_TRUE(folder.ui.messages.empty());
}

TEST(SaveWorkingFiles, AnswersTheFilesNotWrittenInTheirOrder) {
    SavedFolder folder;
    const std::string& path = folder.dir.path();
    // A folder in a file's place cannot be replaced by the file.
    for (const char* name : {"airport.ini", "aircrafts_used.ini", "times.ini"}) {
        folder.dir.mkdir(name);
    }
    // Without its list, a selection file is left as it was and is no failure.
    platform::remove_file(path + "airports_FS2004.txt");
    folder.dir.write("airports_used.ini", "1\r\n");
    // The files that failed come back as full paths, in the order they are saved. A missing
    // airport list is not counted as a failure.
    EXPECT_EQ(save_working_files(folder.context, folder.choices),
              (std::vector<std::string>{path + "airport.ini", path + "aircrafts_used.ini",
                                        path + "times.ini"}));
    EXPECT_EQ(slurp(path + "airports_used.ini"), "1\r\n");
    EXPECT_TRUE(folder.ui.messages.empty());
}

// Each line gives its leading whole number: " 800 px" reads as 800 and "600.7" as 600. A line
// without one, or with a value no window can have such as -640 or 1e20, reads as 0. A missing file
// or a second line that is absent gives nullopt.
TEST(WindowSize, ReadAsWrittenWithEachLinesLeadingNumber) {
    TempDir dir;
    const std::string path = dir.path() + "window.ini";
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
        std::optional<WindowSize> size;
    } cases[] = {
        {"no file", nullptr, std::nullopt},
        {"one line", "760\r\n", std::nullopt},
        {"as written", "760\r\n620\r\n", WindowSize{760, 620}},
        {"leading numbers", " 800 px\r\n600.7\r\nextra\r\n", WindowSize{800, 600}},
        {"no number", "wide\r\n\r\n", WindowSize{0, 0}},
        {"no size a window has", "-640\r\n1e20\r\n", WindowSize{0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::remove_file(path);
        if (c.content != nullptr) dir.write("window.ini", c.content);
        EXPECT_EQ(read_window_size(path), c.size);
    }
    ASSERT_TRUE(write_window_size(path, {1024, 700}));
    EXPECT_EQ(slurp(path), "1024\r\n700\r\n");
    EXPECT_EQ(read_window_size(path), (WindowSize{1024, 700}));
}

}  // namespace
