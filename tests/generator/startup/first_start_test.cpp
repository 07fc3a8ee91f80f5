// The first-start set-up with the real airport list builder and the real aircraft scan, run in a
// program folder whose path holds a blank against sample simulators; the folder chooser answers
// from a script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "generator/startup/list_renewal.h"
#include "generator/startup/shellw.h"
#include "generator/startup/start.h"
#include "platform/paths.h"
#include "platform/text_helpers.h"
#include "tests/support/installed_program.h"
#include "tests/support/scripted_interaction.h"

namespace {

namespace fs = std::filesystem;
using generator::Flow;
using platform::MessageIcon;
using Message = test_support::ScriptedInteraction::Message;
using Lines = std::vector<std::string>;
using test_support::InstalledProgram;
using test_support::lines_of;
using test_support::slurp;

// Every file below a folder with its bytes.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    // Keyed by full path. Folders map to an empty string, so a folder the set-up creates or
    // removes shows up in a comparison too.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files[entry.path().string()] = entry.is_regular_file() ? slurp(entry.path().string()) : "";
    }
    return files;
}

// A selection file holds one "0" per list line when nothing is checked, which is what the set-up
// writes for a fresh list.
Lines zeros(std::size_t count) {
    return Lines(count, "0");
}

// Ties the installed program copy, a scripted interaction and a ProgramContext together for one
// set-up run. Members are constructed in declaration order, so installed and ui exist before
// context is built from ui. Moving context above them would hand it an unbuilt interaction.
struct FirstStart {
    explicit FirstStart(const generator::Edition& edition,
                        InstalledProgram::Builder builder = InstalledProgram::Builder::Copied)
        : installed(builder), context(edition, ui) {
        // The context's program folder is the installed copy, whose path holds a blank.
        context.program_folder = installed.program;
    }

    // Runs the set-up with the real runner, recording the command lines it was given.
    Flow run(Lines answers) {
        // Each folder question takes the next answer in turn, and an empty answer stands for a
        // cancelled question.
        ui.folder_answers.assign(answers.begin(), answers.end());
        // The runner is built from the context, so it starts the programs named on the command
        // lines as a real start would.
        const auto runner = generator::program_runner(context);
        // Each line is recorded before the hook and the run, so a run that fails still shows its
        // command line, and the hook sees the files as they were just before the program starts.
        return generator::first_start_setup(context, [&](std::string_view line) {
            command_lines.emplace_back(line);
            if (before_run) before_run();
            return runner(line);
        });
    }
    // The program path ends with a separator, so names are appended directly.
    std::string file(const std::string& name) const { return installed.program + name; }

    InstalledProgram installed;
    test_support::ScriptedInteraction ui;
    generator::ProgramContext context;
    Lines command_lines;
    std::function<void()> before_run;  // called before each program run
};

// The two folder questions of the fsx edition, in the order they are asked; tests compare
// ui.prompts against the whole array.
const char* const kFsxPrompts[] = {"Select FSX-Path",
                                   "Select AI-Aircraft-Path (<FSX>\\Simobjects\\Airplanes)"};

// Every case ends the set-up with EndNow and a single "Break" message. After the rejection no
// further question is asked and no command is run, nothing below the temp folder changes, and the
// context gets no simulator folder.
TEST(FirstStartSetUp, RejectedAnswersEndWithTheirMessageAndWriteNothing) {
    // Cancel is an empty answer, and NoScenery is an empty folder. AircraftFolder lies inside the
    // simulator but not under SimObjects, and WindowsAircraft is a drive path with backslashes;
    // both are refused as aircraft folders.
    enum Answer { Cancel, NoScenery, Simulator, AircraftFolder, WindowsAircraft };
    const struct Case {
        const char* name;
        bool fsx;
        std::vector<Answer> answers;
        const char* message;
    } cases[] = {
        {"FSX: the first question cancelled", true, {Cancel}, "FSX not found ! "},
        {"FSX: a folder without scenery", true, {NoScenery}, "FSX not found ! "},
        {"FSX: the aircraft question cancelled",
         true,
         {Simulator, Cancel},
         "AI-Aircraft-Folder not found ! "},
        {"FSX: an aircraft folder outside SimObjects",
         true,
         {Simulator, AircraftFolder},
         "AI-Aircraft-Folder not found ! "},
        {"FSX: D:\\Sim\\Aircraft",
         true,
         {Simulator, WindowsAircraft},
         "AI-Aircraft-Folder not found ! "},
        {"FS2004: the question cancelled", false, {Cancel}, "FS2004 not found ! "},
        {"FS2004: a folder without scenery", false, {NoScenery}, "FS2004 not found ! "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirstStart setup(c.fsx ? generator::fsx_edition() : generator::fs2004_edition());
        const std::string simulator =
            c.fsx ? setup.installed.fsx_simulator() : setup.installed.fs2004_simulator(5);
        Lines answers;
        for (const Answer answer : c.answers) {
            switch (answer) {
                case Cancel:
                    answers.emplace_back();
                    break;
                case NoScenery:
                    // The new folder exists but holds no scenery, so it is refused as a simulator
                    // folder.
                    answers.push_back(setup.installed.dir.mkdir("Empty"));
                    break;
                case Simulator:
                    answers.push_back(simulator);
                    break;
                case AircraftFolder:
                    answers.push_back(simulator + "/Aircraft");
                    break;
                case WindowsAircraft:
                    answers.emplace_back("D:\\Sim\\Aircraft");
                    break;
            }
        }
        // The snapshot is taken after every folder the answers need exists, so the Empty folder
        // made above is not counted as a change by the set-up.
        const auto before = snapshot(setup.installed.dir.path());

        EXPECT_EQ(setup.run(answers), Flow::EndNow);
        EXPECT_EQ(setup.ui.messages, (std::vector<Message>{{"Break", c.message}}));
        // One prompt per answer consumed shows that nothing is asked after the rejected answer.
        EXPECT_EQ(setup.ui.prompts.size(), c.answers.size()) << "no question after a rejection";
        // The first question depends on the edition, one path question for each simulator.
        EXPECT_EQ(setup.ui.prompts.front(), c.fsx ? kFsxPrompts[0] : "Select FS2004-Path");
        EXPECT_EQ(snapshot(setup.installed.dir.path()), before) << "nothing is written";
        EXPECT_TRUE(setup.command_lines.empty());
        EXPECT_EQ(setup.context.simulator_folder, "");
    }
}

// The simulator question opens in the Wine prefix's drive C: where there is one, else in the
// home folder; the FSX aircraft question in the chosen simulator's SimObjects/Airplanes where
// it exists, else in the simulator folder.
TEST(FirstStartSetUp, ChoosersOpenWhereTheFoldersAre) {
    // The temp folder's name holds a blank too, so the start folders are checked on such paths.
    test_support::TempDir places("runvale choosers");
    const std::string home = places.mkdir("home");
    const std::string prefix = places.mkdir("prefix");
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value != nullptr ? value : "");
    };
    // HOME and WINEPREFIX are replaced for the test so that the start folders can be predicted,
    // and they are set back at its end.
    const std::string old_home = variable("HOME");
    const std::string old_prefix = variable("WINEPREFIX");
    ::setenv("HOME", home.c_str(), 1);
    for (const bool with_drive_c : {false, true}) {
        SCOPED_TRACE(with_drive_c ? "prefix with drive_c" : "prefix without drive_c");
        // The first pass has a prefix without drive_c and the second pass has one, so both
        // branches of the first question's start folder are seen.
        if (with_drive_c) places.mkdir("prefix/drive_c");
        FirstStart setup(generator::fsx_edition());
        ::setenv("WINEPREFIX", prefix.c_str(), 1);
        const std::string simulator = setup.installed.fsx_simulator();
        // A simulator folder with scenery but no SimObjects, for the fallback of the aircraft
        // question.
        setup.installed.dir.mkdir("Bare Sim/scenery");
        const std::string bare_sim = setup.installed.dir.path() + "Bare Sim";
        // Both answers are accepted, so the set-up runs to its end and both start folders are
        // recorded.
        ASSERT_EQ(setup.run({simulator, simulator + "/SimObjects/Airplanes"}), Flow::Continue);
        // With drive_c the first question opens there, and otherwise in HOME.
        const std::string first = with_drive_c ? prefix + "drive_c" : home;
        // Both sides get a trailing separator, so the comparison does not depend on whether the
        // start folder has one.
        EXPECT_EQ(platform::with_trailing_separator(setup.ui.start_folders.at(0)),
                  platform::with_trailing_separator(first));
        EXPECT_EQ(setup.ui.start_folders.at(1), simulator + "/SimObjects/Airplanes");

        // A simulator folder without SimObjects: the question opens in that folder.
        setup.ui.start_folders.clear();
        // The second run is made without the fspath.ini the first run wrote.
        std::remove(setup.file("fspath.ini").c_str());
        // The empty aircraft answer cancels that run; only where its question opened is checked.
        setup.run({bare_sim, ""});
        EXPECT_EQ(setup.ui.start_folders.at(1), bare_sim);
    }
    ::setenv("HOME", old_home.c_str(), 1);
    ::setenv("WINEPREFIX", old_prefix.c_str(), 1);
}

// A full run of the fsx edition with the real builder and scan, checking each file the set-up
// writes or leaves.
TEST(FirstStartSetUp, FsxBuildsBothAirportFilesFromTheSceneryAndWritesEveryFile) {
    FirstStart setup(generator::fsx_edition());
    const std::string simulator = setup.installed.fsx_simulator(20);
    const std::string aircraft = simulator + "/SimObjects/Airplanes";
    // The shipped files; the builder replaces the list and the database, never the copy.
    setup.installed.dir.write("Runvale Program/airports_FSX.txt",
                              "EGLL,N51* 28.23',W0* 27.71',83\r\n");
    // A shipped database record for EDDF, whose country, region and coordinates should reach the
    // built database.
    const std::string shipped = "EDDF,\"Frankfurt Airport\",DE,DE-HE,50.036521,8.561268,364\r\n";
    setup.installed.dir.write("Runvale Program/airports_tdbb_shipped.dat", shipped);
    // The selection files start as "1" so that the test can see them reset to zeros.
    setup.installed.dir.write("Runvale Program/airports_used.ini", "1\r\n");
    setup.installed.dir.write("Runvale Program/aircrafts_used.ini", "1\r\n");

    // Both answers are accepted, so the builder and the aircraft scan both run.
    ASSERT_EQ(setup.run({simulator, aircraft}), Flow::Continue);
    EXPECT_TRUE(setup.ui.messages.empty());
    EXPECT_EQ(setup.ui.prompts, Lines(std::begin(kFsxPrompts), std::end(kFsxPrompts)));
    const std::string& program = setup.installed.program;
    // One builder run: its quoted path, /cx for this edition, and /df followed by the quoted
    // program folder.
    EXPECT_EQ(setup.command_lines,
              Lines{"\"" + program + "zandor/Quarnel.exe\" /cx /df\"" + program + "\""});
    // The builder's settings name the simulator folder under the key of this edition.
    EXPECT_EQ(slurp(setup.file("zandor/Quarnel.ini")),
              "[General]\r\nFSXFolder=" + simulator + "/\r\n");
    // Folders in the context, like those in fspath.ini, end with "/".
    EXPECT_EQ(setup.context.simulator_folder, simulator + "/");
    EXPECT_EQ(setup.context.aircraft_folder, aircraft + "/");
    EXPECT_EQ(setup.context.airport_note,
              "Airports from the FSX scenery (" + simulator + "/Scenery.cfg).");
    // fspath.ini holds the simulator folder and the aircraft folder, each on its own CRLF line.
    EXPECT_EQ(slurp(setup.file("fspath.ini")), simulator + "/\r\n" + aircraft + "/\r\n");
    // The shipped settings file is replaced by exactly the nine lines.
    const std::string compiler = program + "Zandor/";
    EXPECT_EQ(
        lines_of(setup.file("zandor/zandor.ini")),
        (Lines{
            "[General]", "UserDefinedSourceFolder=" + compiler, "ActiveSourceFolder = USER_DEFINED",
            "UserDefinedTrafficFolder=" + compiler, "ActiveTrafficFolder = USER_DEFINED",
            "SelectedAirportsFile = Airports_Temp.txt", "SelectedAircraftFile = Aircraft_Temp.txt",
            "SelectedFlightPlansFile = FlightPlans_Temp.txt", "FS2004Folder=" + simulator + "/"}));

    // The sample's 20 airports, sorted, with the shipped positions; the database has a record
    // for each in the same order, EDDF's country and region from the shipped copy.
    const Lines airports = lines_of(setup.file("airports_FSX.txt"));
    const Lines database = lines_of(setup.file("airports_tdbb.dat"));
    // The sample simulator made with 20 airports yields exactly 20 list lines.
    ASSERT_EQ(airports.size(), 20U);
    ASSERT_EQ(database.size(), airports.size());
    EXPECT_TRUE(std::is_sorted(airports.begin(), airports.end()));
    const auto eddf = std::find_if(airports.begin(), airports.end(),
                                   [](const std::string& l) { return l.starts_with("EDDF"); });
    ASSERT_NE(eddf, airports.end());
    // EDDF's line keeps the degrees-and-minutes form of the list.
    EXPECT_EQ(*eddf, "EDDF,N50* 2.19',E8* 33.67',364");
    // The airport's index in the list picks its record in the database.
    const std::string& eddf_record = database[static_cast<std::size_t>(eddf - airports.begin())];
    EXPECT_TRUE(eddf_record.starts_with("EDDF,\"Frankfurt Airport\",DE,DE-HE,50.0365"))
        << eddf_record;
    // Both files are in the same order: each record starts with the same four-character code as
    // its list line.
    for (std::size_t i = 0; i < airports.size(); ++i) {
        EXPECT_EQ(database[i].substr(0, 4), airports[i].substr(0, 4));
    }
    // The shipped copy is read but never written.
    EXPECT_EQ(slurp(setup.file("airports_tdbb_shipped.dat")), shipped);
    // The selection file is rebuilt with one zero per airport, although it held "1" before.
    EXPECT_EQ(lines_of(setup.file("airports_used.ini")), zeros(airports.size()));
    const Lines catalogue = lines_of(setup.file("aircrafts_FSX.txt"));
    // lines_of gives "<missing>" for a file that does not exist, as the failure tests also expect
    // of fspath.ini.
    ASSERT_NE(catalogue, Lines{"<missing>"});
    // The catalogue holds at least as many lines as the sample has aircraft.
    EXPECT_GE(catalogue.size(), tools::fsx_sample_aircraft().size());
    EXPECT_EQ(lines_of(setup.file("aircrafts_used.ini")), zeros(catalogue.size()));
}

// Without Scenery.cfg the builder is not run. The list written beforehand and the shipped database
// stay, the note says why, and the selection file is sized to the kept list of three airports.
TEST(FirstStartSetUp, FsxWithoutASceneryCfgKeepsTheShippedAirportLists) {
    FirstStart setup(generator::fsx_edition());
    const std::string simulator = setup.installed.fsx_simulator(20);
    fs::remove(simulator + "/Scenery.cfg");
    const Lines airports = {"EDDF,N50* 2.19',E8* 33.67',364", "EDDK,N50* 51.96',E7* 8.58',302",
                            "EGLL,N51* 28.23',W0* 27.71',83"};
    ASSERT_TRUE(platform::write_lines(setup.file("airports_FSX.txt"), airports));
    setup.installed.dir.write("Runvale Program/airports_tdbb.dat", "shipped\r\n");

    ASSERT_EQ(setup.run({simulator, simulator + "/SimObjects/Airplanes"}), Flow::Continue);
    EXPECT_TRUE(setup.ui.messages.empty());
    EXPECT_TRUE(setup.command_lines.empty()) << "no Scenery.cfg: the builder is not run";
    EXPECT_EQ(setup.context.airport_note,
              "No FSX Scenery.cfg found: the airport list stays as it was.");
    EXPECT_EQ(lines_of(setup.file("airports_FSX.txt")), airports);
    EXPECT_EQ(slurp(setup.file("airports_tdbb.dat")), "shipped\r\n");
    EXPECT_EQ(lines_of(setup.file("airports_used.ini")), zeros(airports.size()));
}

// With the builder missing, the run is still attempted once. For this edition the kept list and a
// note are enough to continue, unlike the fs2004 edition, where a missing builder ends the set-up.
TEST(FirstStartSetUp, FsxBuilderRunThatRenewsNothingKeepsTheLists) {
    FirstStart setup(generator::fsx_edition(), InstalledProgram::Builder::Missing);
    const std::string simulator = setup.installed.fsx_simulator(20);
    const Lines airports = {"EDDF,N50* 2.19',E8* 33.67',364"};
    ASSERT_TRUE(platform::write_lines(setup.file("airports_FSX.txt"), airports));

    ASSERT_EQ(setup.run({simulator, simulator + "/SimObjects/Airplanes"}), Flow::Continue);
    ASSERT_EQ(setup.command_lines.size(), 1U);
    EXPECT_EQ(setup.context.airport_note,
              "The airport list builder did not renew the airport list: it stays as it was.");
    EXPECT_EQ(lines_of(setup.file("airports_FSX.txt")), airports);
    EXPECT_EQ(lines_of(setup.file("airports_used.ini")), zeros(airports.size()));
}

// The aircraft answer is accepted when its text holds SimObjects in any case, whether or not the
// folder exists. A folder that does not exist gives an empty catalogue and an empty selection
// file.
TEST(FirstStartSetUp, FsxAircraftAnswerIsATextTestForSimObjects) {
    const struct Case {
        const char* name;
        const char* aircraft;  // below the simulator folder
        bool has_aircraft;
    } cases[] = {
        {"SimObjects\\Airplanes style", "/SimObjects/Airplanes", true},
        {"upper case", "/SIMOBJECTS/AIRPLANES", true},
        {"simobjects-old, which need not exist", "/simobjects-old", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirstStart setup(generator::fsx_edition());
        const std::string simulator = setup.installed.fsx_simulator();
        ASSERT_TRUE(platform::write_lines(setup.file("airports_FSX.txt"), {"EDDF,x"}));
        ASSERT_EQ(setup.run({simulator, simulator + c.aircraft}), Flow::Continue);
        EXPECT_TRUE(setup.ui.messages.empty());
        EXPECT_EQ(lines_of(setup.file("fspath.ini")),
                  (Lines{simulator + "/", simulator + c.aircraft + "/"}));
        const auto catalogue = platform::read_lines(setup.file("aircrafts_FSX.txt"));
        ASSERT_TRUE(catalogue.has_value());
        // The catalogue is empty exactly for the answer that names no real aircraft folder.
        EXPECT_EQ(catalogue->empty(), !c.has_aircraft);
        // Whatever its size, the selection file has one zero per catalogue line.
        EXPECT_EQ(lines_of(setup.file("aircrafts_used.ini")), zeros(catalogue->size()));
    }
}

// A file named SCENERY in capitals, not only a folder, marks a folder as a simulator folder.
TEST(FirstStartSetUp, SimulatorFolderWithAFileNamedSceneryIsAccepted) {
    FirstStart setup(generator::fs2004_edition());
    // mkdir's path ends with a separator, so "sub" becomes a folder below Odd Sim.
    const std::string simulator = setup.installed.dir.mkdir("Odd Sim") + "sub";
    setup.installed.dir.write("Odd Sim/sub/SCENERY", "a file");
    setup.run({simulator});
    EXPECT_EQ(setup.context.simulator_folder, simulator + "/");
    EXPECT_EQ(setup.command_lines.size(), 1u) << "the builder ran";
}

// The builder used to be started with its program path unquoted, so from a program folder with
// a blank it took a piece of its own path as an argument and never wrote the list.
TEST(FirstStartSetUp, Fs2004RunsTheBuilderFromAProgramFolderWithABlank) {
    FirstStart setup(generator::fs2004_edition());
    const std::string simulator = setup.installed.fs2004_simulator(20);
    const std::string program = setup.installed.program;
    // This test depends on the program path holding a blank.
    ASSERT_NE(program.find(' '), std::string::npos);

    ASSERT_EQ(setup.run({simulator}), Flow::Continue);
    EXPECT_TRUE(setup.ui.messages.empty());
    EXPECT_EQ(setup.ui.prompts, Lines{"Select FS2004-Path"});
    // /c4 is this edition's switch, and the quotes keep each path with a blank inside one
    // argument.
    EXPECT_EQ(setup.command_lines,
              Lines{"\"" + program + "zandor/Quarnel.exe\" /c4 /df\"" + program + "\""});
    EXPECT_EQ(setup.context.simulator_folder, simulator + "/");
    EXPECT_EQ(slurp(setup.file("fspath.ini")), simulator + "/\r\n");
    // The builder's settings carry the simulator folder under this edition's key.
    EXPECT_EQ(slurp(setup.file("zandor/Quarnel.ini")),
              "[General]\r\nFS2004Folder=" + simulator + "/\r\n");
    // The shipped file's empty key is filled in, every other line kept; the scratch file is gone.
    EXPECT_EQ(lines_of(setup.file("zandor/zandor.ini")),
              (Lines{"[General]", "SelectedAirportsFile = Airports_Temp.txt",
                     "SelectedAircraftFile = Aircraft_Temp.txt",
                     "SelectedFlightPlansFile = FlightPlans_Temp.txt",
                     "FS2004Folder=" + simulator + "/"}));
    // "<missing>" shows that the scratch file named temp is removed after the run.
    EXPECT_EQ(slurp(setup.file("temp")), "<missing>");

    // The builder's list, read under the generator's spelling of its name.
    const Lines airports = lines_of(setup.file("airports_FS2004.txt"));
    ASSERT_EQ(airports.size(), 20u);
    EXPECT_TRUE(std::any_of(airports.begin(), airports.end(),
                            [](const std::string& line) { return line.starts_with("EDDF,"); }));
    // The selection file matches the new list line for line.
    EXPECT_EQ(lines_of(setup.file("airports_used.ini")), zeros(airports.size()));
    const Lines catalogue = lines_of(setup.file("aircrafts_FS2004.txt"));
    ASSERT_NE(catalogue, Lines{"<missing>"});
    EXPECT_FALSE(catalogue.empty());
    // The aircraft selection file matches the catalogue line for line.
    EXPECT_EQ(lines_of(setup.file("aircrafts_used.ini")), zeros(catalogue.size()));
}

// A set-up that could not write a file or build the airport list said "Set up for ..." and
// left fspath.ini behind, so it never ran again.
TEST(FirstStartSetUp, Fs2004WithoutTheBuilderFailsAndRunsAgainNextTime) {
    // The builder is missing, so the fs2004 edition has no airport list to go on and ends the
    // set-up.
    FirstStart setup(generator::fs2004_edition(), InstalledProgram::Builder::Missing);
    const std::string simulator = setup.installed.fs2004_simulator(5);

    ASSERT_EQ(setup.run({simulator}), Flow::EndNow);
    const std::string list = setup.file("airports_FS2004.txt");
    // Three messages in order: the failed program start, the missing airport list, and a break
    // saying the set-up is not finished.
    ASSERT_EQ(setup.ui.messages.size(), 3u);
    EXPECT_EQ(setup.ui.messages[0], (Message{"Runvale", "Starten der Anwendung ist fehlgeschlagen!",
                                             MessageIcon::Warning}));
    EXPECT_EQ(setup.ui.messages[1],
              (Message{"Break", generator::missing_airport_list_message(list)}));
    EXPECT_EQ(setup.ui.messages[2].title, "Break");
    EXPECT_NE(setup.ui.messages[2].text.find("not finished"), std::string::npos);
    // fspath.ini is absent, so the next start runs the set-up again.
    EXPECT_EQ(slurp(setup.file("fspath.ini")), "<missing>");
    // The settings are written, and the empty list agrees with its selection file.
    EXPECT_EQ(slurp(setup.file("zandor/Quarnel.ini")),
              "[General]\r\nFS2004Folder=" + simulator + "/\r\n");
    // The empty list and the empty selection file agree at zero lines.
    EXPECT_EQ(slurp(list), "");
    EXPECT_EQ(slurp(setup.file("airports_used.ini")), "");
}

TEST(FirstStartSetUp, Fs2004WithoutCompilerSettingsFails) {
    FirstStart setup(generator::fs2004_edition());
    // Removing the compiler settings file makes its update fail during the run.
    fs::remove(setup.file("zandor/zandor.ini"));
    const std::string simulator = setup.installed.fs2004_simulator(5);

    ASSERT_EQ(setup.run({simulator}), Flow::EndNow);
    ASSERT_EQ(setup.ui.messages.size(), 2u);
    // The message names the settings file; the set-up does not write one of its own.
    EXPECT_EQ(setup.ui.messages[0],
              (Message{"Break", setup.file("zandor/zandor.ini") + " not found ! "}));
    EXPECT_EQ(slurp(setup.file("zandor/zandor.ini")), "<missing>") << "not made up";
    // The builder runs despite the missing settings file, and its list has the five lines of the
    // sample.
    EXPECT_EQ(lines_of(setup.file("airports_FS2004.txt")).size(), 5u) << "the builder still ran";
    // The set-up fails, so fspath.ini is not written and the set-up runs again next time.
    EXPECT_EQ(slurp(setup.file("fspath.ini")), "<missing>");
}

// Killed during the builder run (kill -9, a full disk), the set-up left fspath.ini without its
// lists; batch mode then refused to set up again and could not generate.
TEST(FirstStartSetUp, FspathIsWrittenLastOfAll) {
    FirstStart setup(generator::fs2004_edition());
    const std::string simulator = setup.installed.fs2004_simulator(5);
    // Starts true, so a run that never calls the hook fails the check below.
    bool fspath_at_run = true;
    // Records whether fspath.ini exists at the moment the builder is started.
    setup.before_run = [&] { fspath_at_run = fs::exists(setup.file("fspath.ini")); };
    ASSERT_EQ(setup.run({simulator}), Flow::Continue);
    // fspath.ini does not exist yet when the builder runs: it is written after the lists.
    EXPECT_FALSE(fspath_at_run);
    EXPECT_EQ(slurp(setup.file("fspath.ini")), simulator + "/\r\n");
}

// A file the set-up cannot write (here a folder stands in its place, which even an
// administrator cannot replace) fails it with a message naming the file.
TEST(FirstStartSetUp, AnUnwritableFileFailsTheSetUp) {
    // Each of the three files the set-up writes, in both editions.
    for (const char* name : {"fspath.ini", "airports_used.ini", "aircrafts_used.ini"}) {
        for (const bool fsx : {false, true}) {
            SCOPED_TRACE(std::string(name) + (fsx ? " FSX" : " FS2004"));
            FirstStart setup(fsx ? generator::fsx_edition() : generator::fs2004_edition());
            const std::string simulator =
                fsx ? setup.installed.fsx_simulator() : setup.installed.fs2004_simulator(5);
            // A folder with a file inside occupies the file's path, so the set-up can neither
            // write the file nor replace the folder.
            setup.installed.dir.write(std::string("Runvale Program/") + name + "/keep", "x");
            Lines answers = {simulator};
            if (fsx) answers.push_back(simulator + "/SimObjects/Airplanes");
            // The fsx edition asks a second question, so it gets the aircraft answer too.
            EXPECT_EQ(setup.run(answers), Flow::EndNow);
            ASSERT_FALSE(setup.ui.messages.empty());
            // The first message names the file that could not be written.
            EXPECT_EQ(setup.ui.messages[0],
                      (Message{"Break", setup.file(name) + " could not be written ! "}));
            // Whichever file failed, no regular fspath.ini is left behind, so the set-up runs
            // again.
            EXPECT_FALSE(fs::is_regular_file(setup.file("fspath.ini")));
        }
    }
}

// A Scenery.cfg that yields no area made the builder write an empty list with code 0: the FSX
// set-up replaced the shipped list with none and a refresh dropped every airport and choice.
// A UTF-16 Scenery.cfg gave no airport.
TEST(ListRenewal, SceneryCfgWithoutAreasOrAirportsKeepsTheListsAndSaysWhy) {
    // Empty is a zero-byte Scenery.cfg, Binary is a few non-text bytes, and Utf16 is the sample's
    // text re-encoded. NoAirports keeps the cfg but removes every .bgl below the simulator.
    enum class Cfg { Empty, Binary, Utf16, NoAirports };
    const struct Case {
        const char* name;
        bool fsx;
        bool refresh;  // else the first-start set-up
        Cfg cfg;
        const char* reason;  // what the builder did, with <cfg>; empty: renewed
    } cases[] = {
        {"FSX set-up, empty", true, false, Cfg::Empty, "found no scenery area to read in <cfg>"},
        {"FSX set-up, UTF-16", true, false, Cfg::Utf16, ""},
        {"FSX refresh, not text", true, true, Cfg::Binary,
         "found no scenery area to read in <cfg>"},
        {"FSX refresh, no airport", true, true, Cfg::NoAirports, "found no airport in the scenery"},
        {"FS2004 set-up, empty", false, false, Cfg::Empty,
         "found no scenery area to read in <cfg>"},
        {"FS2004 refresh, empty", false, true, Cfg::Empty,
         "found no scenery area to read in <cfg>"},
        {"FS2004 refresh, no airport", false, true, Cfg::NoAirports,
         "found no airport in the scenery"},
        {"FS2004 refresh, UTF-16", false, true, Cfg::Utf16, ""},
    };
    // The list an earlier run or the shipped files would leave, which must stay when the builder
    // renews nothing.
    const Lines earlier = {"EDDF,N50* 2.19',E8* 33.67',364", "EDDK,N50* 51.96',E7* 8.58',302",
                           "EGLL,N51* 28.23',W0* 27.71',83"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const generator::Edition& edition =
            c.fsx ? generator::fsx_edition() : generator::fs2004_edition();
        FirstStart setup(edition);
        const std::string simulator =
            c.fsx ? setup.installed.fsx_simulator(20) : setup.installed.fs2004_simulator(20);
        const std::string cfg = simulator + "/Scenery.cfg";
        // The sample's text is read before it is overwritten, for the UTF-16 copy.
        const std::string text = slurp(cfg);
        switch (c.cfg) {
            case Cfg::Empty:
                // write takes a path below the temp folder, so the temp folder's prefix is cut
                // off.
                setup.installed.dir.write(cfg.substr(setup.installed.dir.path().size()), "");
                break;
            case Cfg::Binary:
                setup.installed.dir.write(cfg.substr(setup.installed.dir.path().size()),
                                          std::string("\x00\x9F\xFF[Area\x00", 9));
                break;
            case Cfg::Utf16: {
                // A UTF-16 little-endian byte-order mark, then each byte of the text followed by a
                // zero byte. Such a file is read, and the list is renewed to 20 airports.
                std::string utf16 = "\xFF\xFE";
                for (const char ch : text) utf16 += std::string{ch, '\0'};
                setup.installed.dir.write(cfg.substr(setup.installed.dir.path().size()), utf16);
                break;
            }
            case Cfg::NoAirports:
                // With every .bgl removed (case ignored), the scenery areas remain but hold no
                // airport.
                for (const auto& entry : fs::recursive_directory_iterator(simulator)) {
                    if (platform::equals_ignore_case(entry.path().extension().string(), ".bgl")) {
                        fs::remove(entry.path());
                    }
                }
                break;
        }
        // The list's file name comes from the edition.
        const std::string list = setup.file(std::string(edition.airport_list));
        // The FS2004 start-up removes the list before its set-up.
        if (c.fsx || c.refresh) {
            ASSERT_TRUE(platform::write_lines(list, earlier));
        }
        std::string reason = c.reason;
        // 5 is the length of "<cfg>", which is replaced by the full path of the file.
        if (const auto at = reason.find("<cfg>"); at != std::string::npos) {
            reason.replace(at, 5, cfg);
        }

        // The set-up branch ends with continue, and the refresh branch follows it.
        if (!c.refresh) {
            Lines answers = {simulator};
            if (c.fsx) answers.push_back(simulator + "/SimObjects/Airplanes");
            const Flow flow = setup.run(answers);
            // An empty reason means the list was renewed from the 20-airport sample.
            if (reason.empty()) {
                EXPECT_EQ(flow, Flow::Continue);
                EXPECT_EQ(lines_of(list).size(), 20u);
            } else if (c.fsx) {
                // The shipped list stays, and the set-up is done.
                EXPECT_EQ(flow, Flow::Continue);
                EXPECT_EQ(lines_of(list), earlier);
                EXPECT_EQ(setup.context.airport_note, generator::kept_airport_list_note(reason));
            } else {
                // The start-up removed the old list: the set-up is not finished.
                EXPECT_EQ(flow, Flow::EndNow);
                ASSERT_FALSE(setup.ui.messages.empty());
                EXPECT_EQ(
                    setup.ui.messages[0],
                    (Message{"Break", generator::missing_airport_list_message(list, reason)}));
            }
            continue;
        }

        // The refresh starts from the state a finished set-up leaves: folders in the context and
        // the builder's settings for this edition.
        setup.context.simulator_folder = simulator + "/";
        setup.context.aircraft_folder = simulator + "/SimObjects/Airplanes/";
        setup.installed.dir.write("Runvale Program/zandor/Quarnel.ini",
                                  std::string("[General]\r\n") +
                                      (c.fsx ? "FSXFolder=" : "FS2004Folder=") + simulator +
                                      "/\r\n");
        // The shown airports are the earlier list with marks 0, 1, 1. The shown aircraft list
        // holds only "Gone Jet", checked, and EDDF is the main airport.
        const generator::ShownLists shown{earlier, {0, 1, 1}, {"Gone Jet"}, {1}, "EDDF"};
        // The runner is the real one, so the builder and scan run as in a refresh; the shown lists
        // are what the marks are carried from.
        const generator::RenewedLists renewed =
            generator::renew_lists(setup.context, generator::program_runner(setup.context), &shown);
        if (reason.empty()) {
            EXPECT_FALSE(renewed.airport_list_kept);
            // A renewed list is used in full, and the file on disk matches it.
            EXPECT_EQ(renewed.airports.size(), 20u);
            EXPECT_EQ(lines_of(list).size(), 20u);
            continue;
        }
        // When nothing is renewed, the kept list is both the file on disk and the list returned,
        // and the note gives the builder's reason.
        EXPECT_TRUE(renewed.airport_list_kept);
        EXPECT_EQ(renewed.airport_note, generator::kept_airport_list_note(reason));
        EXPECT_EQ(lines_of(list), earlier);
        EXPECT_EQ(renewed.airports.to_vector(), earlier);
        // FSX carries the marks over and checks the main airport; FS2004 shows them as they were.
        const std::vector<char> marks =
            c.fsx ? std::vector<char>{1, 1, 1} : std::vector<char>{0, 1, 1};
        EXPECT_EQ(renewed.airport_checked, marks);
        if (c.fsx) {
            // The aircraft are renewed beside the kept airport list.
            EXPECT_TRUE(renewed.problems.empty());
            // The aircraft list is renewed from the scan, so "Gone Jet" is not what comes back.
            EXPECT_NE(renewed.aircraft.to_vector(), Lines{"Gone Jet"});
            // The airport selection file is written from those marks.
            EXPECT_EQ(lines_of(setup.file("airports_used.ini")), (Lines{"1", "1", "1"}));
        } else {
            // The fs2004 edition keeps the lists as shown and reports that no new airport list
            // came, giving the builder's reason.
            EXPECT_TRUE(renewed.kept_as_shown);
            EXPECT_EQ(renewed.problems,
                      Lines{generator::no_new_airport_list_message(list, reason)});
        }
    }
}

}  // namespace
