/*
 * Checks how airport entries become lines of the airport list, and how the table sorts, finds and
 * writes them. FormatAirportLine is held against fixed lines and against PrintfLine, a C-library
 * rendering of the same format, over a sweep of values. The table tests rely on Add putting each
 * entry at the head, so head_first yields the newest entry first. The WriteAirportList tests check
 * the file, the observer's status, progress and log, and the refusal of folders that are absent or
 * too long.
 */
#include "builder/airport_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/builder/recording_observer.h"
#include "tests/support/temp_dir.h"

namespace quarnel {
namespace {

using quarnel_test::LogLine;
using quarnel_test::RecordingObserver;

// Builds an entry from whole degrees and signed minutes; the sign that picks the hemisphere may
// sit in either part.
AirportEntry Entry(std::string id, std::int32_t lat, float lat_min, std::int32_t lon, float lon_min,
                   std::int32_t elevation) {
    AirportEntry e;
    e.latitude_degrees = lat;
    e.latitude_minutes = lat_min;
    e.longitude_degrees = lon;
    e.longitude_minutes = lon_min;
    e.elevation = elevation;
    e.identifier = std::move(id);
    return e;
}

// Worked example: elevation 132 times 3.280839895 is 433.07, plus 0.5 and cut gives 433; minutes
// 26.995983 print as 26.99 because they are cut at the hundredth, not rounded; identifiers are
// padded or cut to four characters.
TEST(AirportList, LineFormat) {
    struct Case {
        const char* name;
        AirportEntry entry;
        const char* line;
    };
    const Case cases[] = {
        {"worked example", Entry("KXYZ", 47, 26.995983F, -122, -18.615973F, 132),
         "KXYZ,N47* 26.99',W122* 18.61',433\r\n"},
        {"three letters padded", Entry("LMN", 1, 0.5F, 2, 0.25F, 0),
         "LMN ,N1* 0.50',E2* 0.25',0\r\n"},
        {"five letters cut", Entry("EDDF1", 50, 1.98F, 8, 34.22F, 111),
         "EDDF,N50* 1.98',E8* 34.22',364\r\n"},
        // The sign lives in the minutes: 0 degrees -30 minutes is south.
        {"south by minutes only", Entry("S0", 0, -30.0F, 0, 0.0F, 0),
         "S0  ,S0* 30.00',E0* 0.00',0\r\n"},
        {"carried degree", Entry("C48", 48, 0.0F, -48, 0.0F, 0),
         "C48 ,N48* 0.00',W48* 0.00',0\r\n"},
        {"minutes cut not rounded", Entry("CUT", 1, 0.004F, 1, 59.999F, 0),
         "CUT ,N1* 0.00',E1* 59.99',0\r\n"},
        {"below sea level", Entry("LOW", 31, 0.0F, 35, 0.0F, -3),
         "LOW ,N31* 0.00',E35* 0.00',-9\r\n"},
        {"empty identifier", Entry("", 0, 0.0F, 0, 0.0F, 0), "    ,N0* 0.00',E0* 0.00',0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatAirportLine(c.entry), c.line);
    }
}

// The line as the C library prints it with the list's format, "\n" written as CR LF.
std::string PrintfLine(const AirportEntry& e) {
    // The hemisphere follows the sign of degrees plus minutes, so 0 degrees with -30 minutes is
    // south and -48 degrees with 0 minutes is west.
    const auto hemisphere = [](std::int32_t d, float m, char pos, char neg) {
        return static_cast<double>(d) + static_cast<double>(m) < 0.0 ? neg : pos;
    };
    // Cuts the minutes' size to whole hundredths: 59.999 becomes 5999.9, then 5999, then 59.99.
    const auto cut = [](float m) {
        return static_cast<int>(std::fabs(static_cast<double>(m)) * 100.0) * 0.01;
    };
    char line[128];
    // Elevation rounds by adding 0.5 before the cast, which cuts toward zero: -3 gives -9.84 + 0.5
    // = -9.34, printed as -9.
    std::snprintf(line, sizeof line, "%-4.4s,%c%d* %.2f',%c%d* %.2f',%d\n", e.identifier.c_str(),
                  hemisphere(e.latitude_degrees, e.latitude_minutes, 'N', 'S'),
                  std::abs(e.latitude_degrees), cut(e.latitude_minutes),
                  hemisphere(e.longitude_degrees, e.longitude_minutes, 'E', 'W'),
                  std::abs(e.longitude_degrees), cut(e.longitude_minutes),
                  static_cast<int>(e.elevation * 3.280839895 + 0.5));
    std::string text = line;
    // Puts CR before the final LF, the line ending expected from FormatAirportLine.
    text.insert(text.size() - 1, "\r");
    return text;
}

TEST(AirportList, LinesMatchThePrintfFormatAcrossTheValueRanges) {
    const char* ids[] = {"", "A", "AB", "ABC", "ABCD", "ABCDE"};
    int compared = 0;
    // The 7-step walk gives 5143 entries; C++ remainders keep the sign of i, so negative i gives
    // negative minutes, degrees run from -180 to 180 (latitude -90 to 90), and identifiers cycle
    // through lengths 0 to 5.
    for (int i = -18000; i <= 18000; i += 7) {
        // Minutes of every hundredth and the float values between them, with either sign.
        const float minutes =
            static_cast<float>(i % 6000) * 0.01F + static_cast<float>(i % 7) * 0.0013F;
        const std::int32_t degrees = i / 100;
        const AirportEntry e =
            Entry(ids[static_cast<unsigned>(i + 18000) % 6], degrees / 2,
                  degrees < 0 ? -std::fabs(minutes) : std::fabs(minutes), degrees, minutes, i / 3);
        ASSERT_EQ(FormatAirportLine(e), PrintfLine(e)) << i;
        ++compared;
    }
    EXPECT_GT(compared, 5000);
}

TEST(AirportList, SortFoldsLetterCase) {
    AirportTable table;
    // Add puts each entry at the head, so before the sort head_first gives abb, AB, ABB, abd, ABC.
    for (const char* id : {"ABC", "abd", "ABB", "AB", "abb"}) table.Add(id);
    SortAirports(table);
    std::vector<std::string> ids;
    for (const auto& e : table.head_first()) ids.push_back(e.identifier);
    // Equal identifiers keep their order from the head (the newer "abb" first).
    EXPECT_EQ(ids, (std::vector<std::string>{"AB", "abb", "ABB", "ABC", "abd"}));
    // The index follows the new order: a merge still finds the entry nearest the head.
    bool added = true;
    // The match ignores letter case: "ABB" lands on the second entry, the lowercase "abb" nearer
    // the head.
    table.FindOrAdd("ABB", added).elevation = 9;
    EXPECT_FALSE(added);
    EXPECT_EQ(std::next(table.head_first().begin())->elevation, 9);
    FreeAirports(table);
    EXPECT_TRUE(table.empty());
}

TEST(AirportList, WritesCrLfLinesFromTheHeadAndLogsTheCount) {
    test_support::TempDir dir;
    AirportTable table;
    // Added last, EDDF sits at the head and so is written first.
    table.Add("EGLL");
    table.Add("EDDF");
    RecordingObserver observer;
    ASSERT_EQ(WriteAirportList(table, dir.path(), "Airports_FS2004.txt", observer),
              ResultCode::Success);
    EXPECT_EQ(test_support::slurp(dir.path() + "Airports_FS2004.txt"),
              "EDDF,N0* 0.00',E0* 0.00',0\r\nEGLL,N0* 0.00',E0* 0.00',0\r\n");
    EXPECT_EQ(observer.statuses, (std::vector<std::string>{"Creating Airports_FS2004.txt ...\n"}));
    EXPECT_EQ(observer.progress, (std::vector<unsigned>{0}));
    EXPECT_EQ(observer.log, (std::vector<LogLine>{{LogColour::Black, "Airport count: 2\n"}}));
}

TEST(AirportList, AFolderThatDoesNotExistGivesCodeFiveAndTheErrorLine) {
    test_support::TempDir dir;
    AirportTable table;
    table.Add("EDDF");
    RecordingObserver observer;
    const std::string folder = dir.path() + "missing/";
    EXPECT_EQ(WriteAirportList(table, folder, "Airports_FS2004.txt", observer),
              ResultCode::CannotCreateList);
    EXPECT_EQ(observer.log,
              (std::vector<LogLine>{{LogColour::Red, "\nERROR: Unable to create file " + folder +
                                                         "Airports_FS2004.txt\n"},
                                    {LogColour::Red, "\n"}}));
}

TEST(AirportList, APathTooLongForItsBufferIsRefusedNotCut) {
    test_support::TempDir dir;
    // An existing folder whose path with the list's name needs more than 259 characters.
    std::string folder = dir.path();
    while (folder.size() < 250) folder = dir.mkdir(folder.substr(dir.path().size()) + "abcdefghij");
    AirportTable table;
    RecordingObserver observer;
    EXPECT_EQ(WriteAirportList(table, folder, "Airports_FS2004.txt", observer),
              ResultCode::CannotCreateList);
    // slurp gives <missing> for a file that does not exist, so nothing was created at the full
    // path.
    EXPECT_EQ(test_support::slurp(folder + "Airports_FS2004.txt"), "<missing>");
}

}  // namespace
}  // namespace quarnel
