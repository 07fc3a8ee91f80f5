/*
 * Drives RunCollection over temporary simulator and output folders built with the scenery_fixture
 * writers, then checks the list files, FSX's database, the result codes and what RecordingObserver
 * recorded. The Scenery.cfg areas decide which scenery folders are searched; files in the run's
 * own layout are read, their airports merged or kept per version, sorted and written. The cases
 * cover area order and gaps, folder letter case, large files, progress, cancelling, Scenery.cfg
 * encodings and errors, paths too long, and FSX's extra outputs. In every failing or cancelled
 * case shown, an earlier list in the output folder stays as it was.
 */
#include "builder/collection_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/regular_file.h"
#include "platform/text_file.h"
#include "platform/wine.h"
#include "tests/builder/recording_observer.h"
#include "tests/builder/small_simulator.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"
#include "tools/scenery_writer.h"

namespace quarnel {
namespace {

using namespace scenery_fixture;
using quarnel_test::LogLine;
using quarnel_test::RecordingObserver;
using test_support::ScopedEnvironment;
using test_support::slurp;
using test_support::TempDir;

// One FS2004-layout scenery file whose airport section holds one airport at the given latitude,
// longitude 8 and elevation; elevation 200 comes out as 656 in the list.
std::string Fs2004With(std::string_view id, double lat, double elevation = 0.0) {
    return Fs2004File({{kFs2004AirportSection,
                        1,
                        {Fs2004AirportRecord(Fs2004AirportAt(id, lat, 8.0, elevation))}}});
}

// One FS2002-layout file: a single airport block with the identifier, a position at the given
// latitude and longitude 8, and an end mark.
std::string Fs2002With(std::string_view id, double lat) {
    return Fs2002File(
        {Fs2002Block(kFs2002AirportBlock,
                     Fs2002Identifier(id) + Fs2002PositionAt(lat, 8.0, 0.0) + Fs2002End())});
}

// The identifiers of the list file's lines.
std::vector<std::string> ListIds(const std::string& text) {
    // Four characters, so a padded identifier keeps its space ("ABC ") and a file that slurp
    // reports as <missing> gives "<mis".
    std::vector<std::string> ids;
    for (const auto& line : platform::split_lines(text)) ids.push_back(line.substr(0, 4));
    return ids;
}

// The three log lines of a successful run: the status with a blank line, the count, and the green
// completion line naming the list file.
std::vector<LogLine> SuccessLog(std::string_view version, int count) {
    const std::string status = "Collecting " + std::string(version) + " Airports ...";
    return {{LogColour::Black, status + "\n\n"},
            {LogColour::Black, "Airport count: " + std::to_string(count) + "\n"},
            {LogColour::Green,
             "\nCollection completed, created file:  Airports_" + std::string(version) + ".txt\n"}};
}

// A simulator folder with its Scenery.cfg and an output folder.
struct Simulator {
    TempDir sim{"quarnel-sim"};
    // The output folder's name holds a space, so paths with spaces reach the writer.
    TempDir out{"quarnel out"};
    void areas(const std::vector<SceneryArea>& list) const {
        sim.write("Scenery.cfg", SceneryCfg(list));
    }
    std::string list(std::string_view name = "Airports_FS2004.txt") const {
        return slurp(out.path() + std::string(name));
    }
};

TEST(CollectionRun, VisitsEveryAreaUpTo599InNumberOrderAcrossGaps) {
    Simulator s;
    // Area 2 is missing, area 4 has an empty Local, area 600 is beyond the last one read. The
    // folders on disk differ in letter case from the Local values.
    s.areas({{1, "Scenery\\World", "", true},
             {3, "Addon Scenery", "", false},
             {4, "", "", true},
             {599, "Last", "", true},
             {600, "Beyond", "", true}});
    s.sim.write("scenery/world/scenery/a.bgl", Fs2004With("AAAA", 1.0));
    s.sim.write("Addon Scenery/Scenery/b.BGL", Fs2004With("BBBB", 2.0));
    // Holds airport data but is not a .bgl file, so TXTX must not appear; b.BGL shows that the
    // extension's letter case does not matter.
    s.sim.write("Addon Scenery/Scenery/notes.txt", Fs2004With("TXTX", 2.0));
    s.sim.write("Last/scenery/c.bgl", Fs2004With("CCCC", 3.0));
    s.sim.write("Beyond/scenery/d.bgl", Fs2004With("DDDD", 4.0));
    RecordingObserver observer;
    EXPECT_EQ(RunCollection(SimVersion::Fs2004, s.sim.path(), s.out.path(), observer),
              ResultCode::Success);
    // Area 3, whose last field is false, is read all the same.
    EXPECT_EQ(ListIds(s.list()), (std::vector<std::string>{"AAAA", "BBBB", "CCCC"}));
    EXPECT_EQ(observer.log, SuccessLog("FS2004", 3));
    EXPECT_EQ(observer.statuses, (std::vector<std::string>{"Collecting FS2004 Airports ...",
                                                           "Creating Airports_FS2004.txt ...\n"}));
    // One begin, one end and one clear call per run.
    EXPECT_EQ(observer.begun, 1);
    EXPECT_EQ(observer.ended, 1);
    EXPECT_EQ(observer.clears, 1);
}

TEST(CollectionRun, AnFs2004AirportInTwoAreasIsOneLineWithTheDataReadLast) {
    Simulator s;
    s.areas({{1, "One", "", true}, {2, "Two", "", true}});
    s.sim.write("One/scenery/x.bgl", Fs2004With("EDDF", 10.0, 100.0));
    // Three trailing bytes after the file's content do not stop its airport from being read.
    s.sim.write("Two/scenery/y.bgl", Fs2004With("EDDF", 50.0, 200.0) + std::string(3, 'z'));
    RecordingObserver observer;
    ASSERT_EQ(RunCollection(SimVersion::Fs2004, s.sim.path(), s.out.path(), observer),
              ResultCode::Success);
    // Latitude 50 and elevation 200 (656) come from area 2, read after area 1; the identifier
    // appears once.
    EXPECT_EQ(s.list(), "EDDF,N50* 0.00',E8* 0.00',656\r\n");
    EXPECT_EQ(observer.log, SuccessLog("FS2004", 1));
}

TEST(CollectionRun, AnFs2002AirportInTwoAreasIsTwoLinesAmongTheSortedOthers) {
    Simulator s;
    s.areas({{1, "One", "", true}, {2, "Two", "", true}});
    s.sim.write("One/scenery/x.bgl", Fs2002With("ABC", 1.0));
    s.sim.write("One/scenery/y.bgl", Fs2002With("abd", 2.0));
    s.sim.write("Two/scenery/x.bgl", Fs2002With("ABC", 3.0));
    s.sim.write("Two/scenery/z.bgl", Fs2002With("ABB", 4.0));
    s.sim.write("Two/scenery/fs9.bgl", Fs2004With("NOPE", 4.0));  // other layout: passed over
    RecordingObserver observer;
    ASSERT_EQ(RunCollection(SimVersion::Fs2002, s.sim.path(), s.out.path(), observer),
              ResultCode::Success);
    // FS2002 keeps both ABC entries and sorts them with letter case folded: ABB, ABC, ABC, abd.
    EXPECT_EQ(ListIds(s.list("Airports_FS2002.txt")),
              (std::vector<std::string>{"ABB ", "ABC ", "ABC ", "abd "}));
    EXPECT_EQ(observer.log, SuccessLog("FS2002", 4));
}

TEST(CollectionRun, LargeFilesAreReadTableByTable) {
    Simulator s;
    s.areas({{1, "One", "", true}});
    // Terrain ahead of the airports, so that the files are far longer than one read.
    std::string terrain;
    while (terrain.size() < 300 * 1024) terrain += Fs2004Record(0x21, std::string(1000, 't'));
    s.sim.write("One/scenery/big.bgl",
                Fs2004File({{0x65, 1, {terrain}},
                            {kFs2004AirportSection,
                             1,
                             {Fs2004AirportRecord(Fs2004AirportAt("BIG1", 1.0, 8.0, 0.0)),
                              Fs2004AirportRecord(Fs2004AirportAt("BIG2", 2.0, 8.0, 0.0))}}}));
    // An FS2002-layout file in the same folder, with a 200 KiB block ahead of its airport block;
    // each run reads only its own layout, so OLD1 stays out of the FS2004 list and BIG1 and BIG2
    // out of the FS2002 one.
    s.sim.write("One/scenery/big2002.bgl",
                Fs2002File({Fs2002Block(9, std::string(200 * 1024, 't')),
                            Fs2002Block(kFs2002AirportBlock, Fs2002Identifier("OLD1") +
                                                                 Fs2002PositionAt(1.0, 8.0, 0.0) +
                                                                 Fs2002End())}));
    // A folder named like a scenery file is counted and passed over.
    s.sim.mkdir("One/scenery/folder.bgl");
    RecordingObserver observer;
    ASSERT_EQ(RunCollection(SimVersion::Fs2004, s.sim.path(), s.out.path(), observer),
              ResultCode::Success);
    EXPECT_EQ(ListIds(s.list()), (std::vector<std::string>{"BIG1", "BIG2"}));
    ASSERT_EQ(RunCollection(SimVersion::Fs2002, s.sim.path(), s.out.path(), observer),
              ResultCode::Success);
    EXPECT_EQ(ListIds(s.list("Airports_FS2002.txt")), (std::vector<std::string>{"OLD1"}));
}

TEST(CollectionRun, ProgressMovesEveryHundredScannedFiles) {
    Simulator s;
    s.areas({{1, "One", "", true}, {2, "Two", "", true}});
    // Every entry of the search counts, whether it opens, passes the header test or not.
    for (int i = 0; i < 150; ++i) s.sim.write("One/scenery/f" + std::to_string(i) + ".bgl", "");
    for (int i = 0; i < 100; ++i) s.sim.write("Two/scenery/g" + std::to_string(i) + ".bgl", "x");
    RecordingObserver observer;
    ASSERT_EQ(RunCollection(SimVersion::Fs2004, s.sim.path(), s.out.path(), observer),
              ResultCode::Success);
    // At 100 and 200 files (100 * 100 / 16000 and 200 * 100 / 16000), then 0 for the writing.
    EXPECT_EQ(observer.progress, (std::vector<unsigned>{0, 1, 0}));
    // With no airport and no earlier list the run still succeeds and logs a count of 0.
    EXPECT_EQ(observer.log, SuccessLog("FS2004", 0));
}

TEST(CollectionRun, CancelStopsBeforeTheNextFileAndLeavesTheEarlierList) {
    Simulator s;
    s.areas({{1, "One", "", true}, {2, "Two", "", true}});
    for (int i = 0; i < 250; ++i) {
        // 250 copies of EDDF make progress report at 100 files; the FS2004 merge leaves a single
        // EDDF line.
        s.sim.write("One/scenery/f" + std::to_string(1000 + i) + ".bgl", Fs2004With("EDDF", 1.0));
    }
    s.sim.write("Two/scenery/z.bgl", Fs2004With("EGLL", 1.0));
    // An earlier list under a lower-case name, which each cancelled run must leave as it is.
    s.out.write("airports_fs2004.txt", "earlier list\r\n");

    struct Case {
        const char* name;
        bool cancel_at_start;
        std::vector<unsigned> progress;
    };
    const Case cases[] = {{"cancelled before the first file", true, {}},
                          {"cancelled after 100 files", false, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingObserver observer;
        if (c.cancel_at_start) {
            // Cancelling from the begin callback stops before any file, so no progress is
            // reported.
            observer.on_begin = [](RecordingObserver& o) { o.cancel = true; };
        } else {
            // Cancelling on the first progress report, at 100 files, stops before file 101, so no
            // later report follows.
            observer.on_progress = [](RecordingObserver& o) { o.cancel = true; };
        }
        EXPECT_EQ(RunCollection(SimVersion::Fs2004, s.sim.path(), s.out.path(), observer),
                  ResultCode::Cancelled);
        EXPECT_EQ(observer.progress, c.progress);
        // A cancelled run logs neither the count nor a completion line.
        EXPECT_EQ(observer.log,
                  (std::vector<LogLine>{{LogColour::Black, "Collecting FS2004 Airports ...\n\n"},
                                        {LogColour::Red, "\nUSER CANCELLED\n"},
                                        {LogColour::Red, "\n"}}));
        EXPECT_EQ(observer.ended, 1);
        EXPECT_EQ(s.list("airports_fs2004.txt"), "earlier list\r\n");
    }

    // A cancel request left over from an earlier run is cleared when a run starts.
    RecordingObserver observer;
    observer.cancel = true;
    EXPECT_EQ(RunCollection(SimVersion::Fs2004, s.sim.path(), s.out.path(), observer),
              ResultCode::Success);
    // The earlier list's file is replaced under its own spelling.
    EXPECT_EQ(ListIds(s.list("airports_fs2004.txt")), (std::vector<std::string>{"EDDF", "EGLL"}));
}

TEST(CollectionRun, AnOutputFolderThatDoesNotExistGivesCodeFive) {
    Simulator s;
    s.areas({{1, "One", "", true}});
    s.sim.write("One/scenery/x.bgl", Fs2004With("EDDF", 1.0));
    const std::string out = s.out.path() + "gone/";
    RecordingObserver observer;
    EXPECT_EQ(RunCollection(SimVersion::Fs2004, s.sim.path(), out, observer),
              ResultCode::CannotCreateList);
    // The count line is absent, and the end call still happens once.
    EXPECT_EQ(observer.log,
              (std::vector<LogLine>{{LogColour::Black, "Collecting FS2004 Airports ...\n\n"},
                                    {LogColour::Red, "\nERROR: Unable to create file " + out +
                                                         "Airports_FS2004.txt\n"},
                                    {LogColour::Red, "\n"}}));
    EXPECT_EQ(observer.ended, 1);
}

// The text in UTF-16 with its byte-order mark, little or big end first.
std::string Utf16(std::string_view ascii, bool big_endian) {
    // The byte-order mark FE FF or FF FE, then each ASCII character with a zero byte after it
    // (little end first) or before it (big end first).
    std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        out += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return out;
}

// A Scenery.cfg that yields no area, or areas without airports, ended with code 0 and an empty
// list in place of the full one; UTF-16 files and absolute Local folders gave no airport.
TEST(CollectionRun, SceneryCfgInEveryFormAndASceneryWithoutAreasOrAirports) {
    // Two airports already in the output folder, to show which outcomes keep a list and which
    // replace it.
    const std::string kEarlier =
        "EDDF,N50* 1.56',E8* 32.60',364\r\nEGLL,N51* 28.20',W0* 27.00',83\r\n";
    const std::string one_area = SceneryCfg({{1, "One", "", true}});
    struct Case {
        std::string name;
        std::string cfg;  // "<missing>": no Scenery.cfg; "<large>": one over the reader's limit
        std::string local_folder;  // where the area's scenery file lies ("sim/": the simulator)
        bool earlier_list;         // the output folder holds a list of two airports
        ResultCode code;
        std::string ids;    // the list's identifiers afterwards
        std::string cause;  // the red log line's text after "ERROR: ", with <cfg> for the path
    };
    // Every failing case keeps EDDF EGLL; a scenery without airports keeps the earlier list with
    // NoAirport but, with no earlier list, succeeds with no identifiers.
    const std::vector<Case> cases = {
        {"plain", one_area, "sim/One", true, ResultCode::Success, "ONEA", ""},
        {"utf16 little end first", Utf16(one_area, false), "sim/One", true, ResultCode::Success,
         "ONEA", ""},
        {"utf16 big end first", Utf16(one_area, true), "sim/One", true, ResultCode::Success, "ONEA",
         ""},
        {"utf8 mark before the area", "\xEF\xBB\xBF[Area.001]\r\nLocal=One\r\n", "sim/One", true,
         ResultCode::Success, "ONEA", ""},
        {"windows folder on a drive of the prefix", SceneryCfg({{1, "D:\\Addons\\One", "", true}}),
         "addons-drive/Addons/One", true, ResultCode::Success, "ONEA", ""},
        {"folder of this system", SceneryCfg({{1, "<root>other/One", "", true}}), "other/One", true,
         ResultCode::Success, "ONEA", ""},
        {"missing", "<missing>", "sim/One", true, ResultCode::NoSceneryArea, "EDDF EGLL",
         "Cannot read <cfg>"},
        {"empty", "", "sim/One", true, ResultCode::NoSceneryArea, "EDDF EGLL",
         "No scenery area (Area.001 to Area.599 with a Local folder) in <cfg>"},
        {"binary", std::string("\x00\x01\xFF\x7F[\x00]=\x80\x00", 10) + std::string(300, '\xAB'),
         "sim/One", true, ResultCode::NoSceneryArea, "EDDF EGLL",
         "No scenery area (Area.001 to Area.599 with a Local folder) in <cfg>"},
        {"over the limit", "<large>", "sim/One", true, ResultCode::NoSceneryArea, "EDDF EGLL",
         "<cfg> is larger than 64 MB"},
        {"only areas 000 and 999", "[Area.000]\r\nLocal=One\r\n[Area.999]\r\nLocal=One\r\n",
         "sim/One", true, ResultCode::NoSceneryArea, "EDDF EGLL",
         "No scenery area (Area.001 to Area.599 with a Local folder) in <cfg>"},
        {"only a drive the prefix lacks", SceneryCfg({{1, "Q:\\Addons\\One", "", true}}), "sim/One",
         true, ResultCode::NoSceneryArea, "EDDF EGLL",
         "No scenery area of <cfg> lies in a folder that can be read"},
        {"areas without airports", one_area, "sim/Elsewhere", true, ResultCode::NoAirport,
         "EDDF EGLL",
         "No airport found in the scenery: <out>Airports_FS2004.txt keeps its 2 airports"},
        {"areas without airports, no earlier list", one_area, "sim/Elsewhere", false,
         ResultCode::Success, "", ""},
    };
    // Drive letters reach a folder through a Wine prefix's drive map on Linux only; on Windows
    // they are the system's own drives.
    const bool through_wine = !platform::windows_programs_run_natively();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // On Windows the drive-letter cases are passed over, since D: and Q: there would be the
        // machine's own drives.
        if (!through_wine && c.cfg.find(":\\") != std::string::npos) continue;
        // The simulator lies in a Wine prefix whose drive d: is a folder outside it.
        ScopedEnvironment no_prefix_variable("WINEPREFIX", std::nullopt);
        TempDir dir("quarnel cfg");
        const std::string sim = dir.mkdir("prefix/drive_c/FS9");
        const std::string sim_folder = sim + "/";
        dir.mkdir("prefix/dosdevices");
        dir.mkdir("addons-drive");
        if (through_wine) {
            // d: in dosdevices links to addons-drive, so D:\Addons\One resolves to
            // addons-drive/Addons/One; Q: has no link, so that area lies in no readable folder.
            std::filesystem::create_directory_symlink(dir.path() + "addons-drive",
                                                      dir.path() + "prefix/dosdevices/d:");
        }
        const TempDir out("quarnel cfg out");
        if (c.earlier_list) out.write("Airports_FS2004.txt", kEarlier);
        std::string cfg = c.cfg;
        const std::string root = "<root>";
        // Replaces every <root> with the temporary folder's path, giving a Local value that is an
        // absolute folder of this system.
        for (auto at = cfg.find(root); at != std::string::npos; at = cfg.find(root)) {
            cfg.replace(at, root.size(), dir.path());
        }
        const std::string cfg_path = sim_folder + "Scenery.cfg";
        // A valid Scenery.cfg grown to one byte past kMaxReadSize, so that only its size can make
        // it fail.
        if (cfg == "<large>") {
            dir.write("prefix/drive_c/FS9/Scenery.cfg", one_area);
            std::filesystem::resize_file(cfg_path, platform::kMaxReadSize + 1);
        } else if (cfg != "<missing>") {
            dir.write("prefix/drive_c/FS9/Scenery.cfg", cfg);
        }
        std::string local_folder = c.local_folder;
        // Replaces the three letters of sim: sim/One becomes prefix/drive_c/FS9/One.
        if (local_folder.starts_with("sim/")) local_folder.replace(0, 3, "prefix/drive_c/FS9");
        // The same airport file in every case, placed where the case's Local value should lead; no
        // area names sim/Elsewhere, so nothing is found there.
        dir.write(local_folder + "/scenery/a.bgl", Fs2004With("ONEA", 1.0));

        RecordingObserver observer;
        EXPECT_EQ(RunCollection(SimVersion::Fs2004, sim_folder, out.path(), observer), c.code);
        std::string ids;
        for (const std::string& id : ListIds(slurp(out.path() + "Airports_FS2004.txt"))) {
            // slurp's <missing> for an absent list, cut to four characters.
            if (id == "<mis") continue;
            ids += (ids.empty() ? "" : " ") + id;
        }
        EXPECT_EQ(ids, c.ids);
        // A success is checked only by its last, green log line; a failure by the whole log, with
        // <cfg> and <out> replaced by the case's paths.
        if (c.code == ResultCode::Success) {
            EXPECT_EQ(observer.log.back().colour, LogColour::Green);
        } else {
            std::string cause = c.cause;
            for (const auto& [mark, text] :
                 {std::pair<std::string, std::string>{"<cfg>", cfg_path}, {"<out>", out.path()}}) {
                // Each mark is replaced once, at its first place; no cause holds a mark twice.
                if (const auto at = cause.find(mark); at != std::string::npos) {
                    cause.replace(at, mark.size(), text);
                }
            }
            EXPECT_EQ(observer.log, (std::vector<LogLine>{
                                        {LogColour::Black, "Collecting FS2004 Airports ...\n\n"},
                                        {LogColour::Red, "\nERROR: " + cause + "\n"},
                                        {LogColour::Red, "\n"}}));
        }
    }
}

TEST(CollectionRun, SceneryFoldersTooLongForTheirBufferAreRefusedNotCut) {
    Simulator s;
    // The same files, once below a Local value short enough and once below one whose scenery
    // folder needs more than 259 characters.
    const std::string deep(252 - s.sim.path().size(), 'd');
    s.areas({{1, "Short", "", true}, {2, deep, "", true}});
    s.sim.write("Short/scenery/x.bgl", Fs2004With("SHRT", 1.0));
    s.sim.write(deep + "/scenery/x.bgl", Fs2004With("LONG", 1.0));
    s.sim.write(deep + "/scenery/" + std::string(30, 'n') + ".bgl", Fs2004With("NAME", 1.0));
    RecordingObserver observer;
    ASSERT_EQ(RunCollection(SimVersion::Fs2004, s.sim.path(), s.out.path(), observer),
              ResultCode::Success);
    EXPECT_EQ(ListIds(s.list()), (std::vector<std::string>{"SHRT"}));

    // With a shorter value the second file fits and is read; the long name still does not.
    const std::string shorter(230 - s.sim.path().size(), 'e');
    // The first run's files under the longer value stay on disk but lie under no area now.
    s.areas({{1, "Short", "", true}, {2, shorter, "", true}});
    s.sim.write(shorter + "/scenery/x.bgl", Fs2004With("LONG", 1.0));
    s.sim.write(shorter + "/scenery/" + std::string(30, 'n') + ".bgl", Fs2004With("NAME", 1.0));
    ASSERT_EQ(RunCollection(SimVersion::Fs2004, s.sim.path(), s.out.path(), observer),
              ResultCode::Success);
    EXPECT_EQ(ListIds(s.list()), (std::vector<std::string>{"LONG", "SHRT"}));
}

// No Scenery.cfg is found outside the test's folders.
struct NoUserPrefix {
    // WINEPREFIX points at an empty folder and ProgramData is unset, so neither yields a
    // Scenery.cfg.
    TempDir empty{"quarnel-no-prefix"};
    ScopedEnvironment wine{"WINEPREFIX", empty.path()};
    ScopedEnvironment program_data{"ProgramData", std::nullopt};
};

TEST(CollectionRun, FsxWritesTheListAndTheDatabaseWithTheShippedCountries) {
    NoUserPrefix no_prefix;
    TempDir dir("quarnel fsx");
    // A three-airport FSX simulator whose Scenery.cfg lies in the simulator folder, as the log's
    // Scenery.cfg line shows.
    const std::string sim = quarnel_test::WriteSmallFsxSimulator(dir, "FSX/");
    const std::string out = dir.mkdir("out");
    // The shipped database in the output folder supplies the countries and regions of the database
    // written beside it.
    dir.write("out/airports_tdbb_shipped.dat", quarnel_test::kShippedDatabase);
    RecordingObserver observer;
    ASSERT_EQ(RunCollection(SimVersion::Fsx, sim, out, observer), ResultCode::Success);
    EXPECT_EQ(slurp(out + "airports_FSX.txt"), quarnel_test::kSmallFsxList);
    EXPECT_EQ(slurp(out + "airports_tdbb.dat"), quarnel_test::kSmallFsxDatabase);
    // The shipped copy is read, never written.
    EXPECT_EQ(slurp(out + "airports_tdbb_shipped.dat"), quarnel_test::kShippedDatabase);
    EXPECT_EQ(observer.log,
              (std::vector<LogLine>{{LogColour::Black, "Collecting FSX Airports ...\n\n"},
                                    {LogColour::Black, "Scenery.cfg: " + sim + "Scenery.cfg\n"},
                                    {LogColour::Black, "Airport count: 3\n"},
                                    {LogColour::Green,
                                     "\nCollection completed, created files:  airports_FSX.txt "
                                     "and airports_tdbb.dat\n"}}));

    // Without the shipped copy the countries and regions stay empty.
    TempDir bare("quarnel fsx bare");
    // Into an empty folder the same run leaves EDDF's line with empty fields between the quoted
    // name and the latitude.
    ASSERT_EQ(RunCollection(SimVersion::Fsx, sim, bare.path(), observer), ResultCode::Success);
    EXPECT_EQ(platform::split_lines(slurp(bare.path() + "airports_tdbb.dat")).front(),
              "EDDF,\"Frankfurt Main\",,,50.0261,8.5434,364");
}

TEST(CollectionRun, FsxWithoutSceneryCfgWritesNothingAndReturnsOne) {
    NoUserPrefix no_prefix;
    Simulator s;
    s.out.write("airports_FSX.txt", "EDDF,N50* 2.19',E8* 33.67',364\r\n");
    RecordingObserver observer;
    // With no Scenery.cfg in the simulator folder, the prefix or ProgramData, FSX stops before
    // collecting anything.
    EXPECT_EQ(RunCollection(SimVersion::Fsx, s.sim.path(), s.out.path(), observer),
              ResultCode::NoSimulatorFolder);
    EXPECT_EQ(s.list("airports_FSX.txt"), "EDDF,N50* 2.19',E8* 33.67',364\r\n");
    EXPECT_EQ(s.list("airports_tdbb.dat"), "<missing>");
    // This error line ends in two line breaks, and no separate red blank line follows it, unlike
    // the other errors.
    EXPECT_EQ(observer.log,
              (std::vector<LogLine>{{LogColour::Black, "Collecting FSX Airports ...\n\n"},
                                    {LogColour::Red, "\nERROR: No FSX Scenery.cfg found\n\n"}}));
    EXPECT_EQ(observer.ended, 1);
}

}  // namespace
}  // namespace quarnel
