#include "builder/collection_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_file.h"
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

std::string Fs2004With(std::string_view id, double lat, double elevation = 0.0) {
    return Fs2004File({{kFs2004AirportSection,
                        1,
                        {Fs2004AirportRecord(Fs2004AirportAt(id, lat, 8.0, elevation))}}});
}

std::string Fs2002With(std::string_view id, double lat) {
    return Fs2002File(
        {Fs2002Block(kFs2002AirportBlock,
                     Fs2002Identifier(id) + Fs2002PositionAt(lat, 8.0, 0.0) + Fs2002End())});
}

// The identifiers of the list file's lines.
std::vector<std::string> ListIds(const std::string& text) {
    std::vector<std::string> ids;
    for (const auto& line : platform::split_lines(text)) ids.push_back(line.substr(0, 4));
    return ids;
}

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
    s.sim.write("Addon Scenery/Scenery/notes.txt", Fs2004With("TXTX", 2.0));
    s.sim.write("Last/scenery/c.bgl", Fs2004With("CCCC", 3.0));
    s.sim.write("Beyond/scenery/d.bgl", Fs2004With("DDDD", 4.0));
    RecordingObserver observer;
    EXPECT_EQ(RunCollection(SimVersion::Fs2004, s.sim.path(), s.out.path(), observer),
              ResultCode::Success);
    EXPECT_EQ(ListIds(s.list()), (std::vector<std::string>{"AAAA", "BBBB", "CCCC"}));
    EXPECT_EQ(observer.log, SuccessLog("FS2004", 3));
    EXPECT_EQ(observer.statuses, (std::vector<std::string>{"Collecting FS2004 Airports ...",
                                                           "Creating Airports_FS2004.txt ...\n"}));
    EXPECT_EQ(observer.begun, 1);
    EXPECT_EQ(observer.ended, 1);
    EXPECT_EQ(observer.clears, 1);
}

TEST(CollectionRun, AnFs2004AirportInTwoAreasIsOneLineWithTheDataReadLast) {
    Simulator s;
    s.areas({{1, "One", "", true}, {2, "Two", "", true}});
    s.sim.write("One/scenery/x.bgl", Fs2004With("EDDF", 10.0, 100.0));
    s.sim.write("Two/scenery/y.bgl", Fs2004With("EDDF", 50.0, 200.0) + std::string(3, 'z'));
    RecordingObserver observer;
    ASSERT_EQ(RunCollection(SimVersion::Fs2004, s.sim.path(), s.out.path(), observer),
              ResultCode::Success);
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
    EXPECT_EQ(observer.log, SuccessLog("FS2004", 0));
}

TEST(CollectionRun, CancelStopsBeforeTheNextFileAndLeavesTheEarlierList) {
    Simulator s;
    s.areas({{1, "One", "", true}, {2, "Two", "", true}});
    for (int i = 0; i < 250; ++i) {
        s.sim.write("One/scenery/f" + std::to_string(1000 + i) + ".bgl", Fs2004With("EDDF", 1.0));
    }
    s.sim.write("Two/scenery/z.bgl", Fs2004With("EGLL", 1.0));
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
            observer.on_begin = [](RecordingObserver& o) { o.cancel = true; };
        } else {
            observer.on_progress = [](RecordingObserver& o) { o.cancel = true; };
        }
        EXPECT_EQ(RunCollection(SimVersion::Fs2004, s.sim.path(), s.out.path(), observer),
                  ResultCode::Cancelled);
        EXPECT_EQ(observer.progress, c.progress);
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
    EXPECT_EQ(observer.log,
              (std::vector<LogLine>{{LogColour::Black, "Collecting FS2004 Airports ...\n\n"},
                                    {LogColour::Red, "\nERROR: Unable to create file " + out +
                                                         "Airports_FS2004.txt\n"},
                                    {LogColour::Red, "\n"}}));
    EXPECT_EQ(observer.ended, 1);
}

TEST(CollectionRun, ASimulatorFolderWithoutSceneryCfgWritesAnEmptyList) {
    Simulator s;
    RecordingObserver observer;
    EXPECT_EQ(RunCollection(SimVersion::Fs2004, s.sim.path(), s.out.path(), observer),
              ResultCode::Success);
    EXPECT_EQ(s.list(), "");
    EXPECT_EQ(observer.log, SuccessLog("FS2004", 0));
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
    s.areas({{1, "Short", "", true}, {2, shorter, "", true}});
    s.sim.write(shorter + "/scenery/x.bgl", Fs2004With("LONG", 1.0));
    s.sim.write(shorter + "/scenery/" + std::string(30, 'n') + ".bgl", Fs2004With("NAME", 1.0));
    ASSERT_EQ(RunCollection(SimVersion::Fs2004, s.sim.path(), s.out.path(), observer),
              ResultCode::Success);
    EXPECT_EQ(ListIds(s.list()), (std::vector<std::string>{"LONG", "SHRT"}));
}

// No Scenery.cfg is found outside the test's folders.
struct NoUserPrefix {
    TempDir empty{"quarnel-no-prefix"};
    ScopedEnvironment wine{"WINEPREFIX", empty.path()};
    ScopedEnvironment program_data{"ProgramData", std::nullopt};
};

TEST(CollectionRun, FsxWritesTheListAndTheDatabaseWithTheShippedCountries) {
    NoUserPrefix no_prefix;
    TempDir dir("quarnel fsx");
    const std::string sim = quarnel_test::WriteSmallFsxSimulator(dir, "FSX/");
    const std::string out = dir.mkdir("out");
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
    ASSERT_EQ(RunCollection(SimVersion::Fsx, sim, bare.path(), observer), ResultCode::Success);
    EXPECT_EQ(platform::split_lines(slurp(bare.path() + "airports_tdbb.dat")).front(),
              "EDDF,\"Frankfurt Main\",,,50.0261,8.5434,364");
}

TEST(CollectionRun, FsxWithoutSceneryCfgWritesNothingAndReturnsOne) {
    NoUserPrefix no_prefix;
    Simulator s;
    s.out.write("airports_FSX.txt", "EDDF,N50* 2.19',E8* 33.67',364\r\n");
    RecordingObserver observer;
    EXPECT_EQ(RunCollection(SimVersion::Fsx, s.sim.path(), s.out.path(), observer),
              ResultCode::NoSimulatorFolder);
    EXPECT_EQ(s.list("airports_FSX.txt"), "EDDF,N50* 2.19',E8* 33.67',364\r\n");
    EXPECT_EQ(s.list("airports_tdbb.dat"), "<missing>");
    EXPECT_EQ(observer.log,
              (std::vector<LogLine>{{LogColour::Black, "Collecting FSX Airports ...\n\n"},
                                    {LogColour::Red, "\nERROR: No FSX Scenery.cfg found\n\n"}}));
    EXPECT_EQ(observer.ended, 1);
}

}  // namespace
}  // namespace quarnel
