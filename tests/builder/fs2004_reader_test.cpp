/*
 * Tests the FS2004 reader through ReadFile, which returns -1 when the header test refuses the
 * bytes and otherwise the walk's count of new entries. Files come from the scenery_fixture
 * writers, with offsets patched to break one field at a time. The cases trace a worked conversion
 * to the list line, the degree split and elevation rounding, and the merging of one identifier
 * across files and within one file. They also cover which sections and records are read, and
 * bounds on counts, offsets and lengths, including tables that all point at one area.
 */
#include "builder/fs2004_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "builder/airport_list.h"
#include "builder/coordinates.h"
#include "tests/builder/reader_test_support.h"
#include "tools/scenery_writer.h"

namespace quarnel {
namespace {

using namespace scenery_fixture;
using quarnel_test::BrokenField;
using quarnel_test::InMemory;

// The worked example: longitude 0x07B12496, latitude 0x07908036, 132200 mm, ident 0x0266CF20.
const Fs2004Airport kExample{0x07B12496, 0x07908036, 132200, 0x0266CF20};

std::string OneAirportFile(const Fs2004Airport& airport) {
    // One airport section with 1 in its second field, whose single records area holds one airport
    // record.
    return Fs2004File({{kFs2004AirportSection, 1, {Fs2004AirportRecord(airport)}}});
}

// Runs the header test and, when it passes, the walk; returns the walk's count or -1.
long long ReadFile(const std::string& bytes, AirportTable& table) {
    SceneryFile file = InMemory(bytes);
    BglHeader header{};
    if (!IsFs2004SceneryFile(file, header)) return -1;
    return ReadFs2004Airports(file, header, table);
}

// Prints minutes to six decimals so that float results compare as text.
std::string Minutes(float m) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(m));
    return text;
}

TEST(Fs2004Reader, WorkedExampleGivesKxyzAndItsListLine) {
    AirportTable table;
    ASSERT_EQ(ReadFile(OneAirportFile(kExample), table), 1);
    ASSERT_EQ(table.size(), 1U);
    const AirportEntry& e = *table.head_first().begin();
    EXPECT_EQ(e.identifier, "KXYZ");
    EXPECT_EQ(e.latitude_degrees, 47);
    // The list line cuts the minutes rather than rounding them: 26.995983 shows as 26.99, and the
    // west longitude's -18.615973 as W122* 18.61'.
    EXPECT_EQ(Minutes(e.latitude_minutes), "26.995983");
    EXPECT_EQ(e.longitude_degrees, -122);
    EXPECT_EQ(Minutes(e.longitude_minutes), "-18.615973");
    EXPECT_EQ(e.elevation, 132);
    EXPECT_EQ(FormatAirportLine(e), "KXYZ,N47* 26.99',W122* 18.61',433\r\n");
}

TEST(Fs2004Reader, SplitDegreesKeepsTheSignInTheMinutesAndCarriesSixty) {
    struct Case {
        const char* name;
        double degrees;
        std::int32_t whole;
        float minutes;
    };
    // A negative value keeps its sign on the minutes too, so -0.5 gives 0 degrees and -30 minutes;
    // a value a hair short of a whole degree carries its sixty minutes into the degree and leaves
    // 0.
    const Case cases[] = {
        {"minus half", -0.5, 0, -30.0F},
        {"just below 48", 47.99999999, 48, 0.0F},
        {"just above -48", -47.99999999, -48, 0.0F},
        {"zero", 0.0, 0, 0.0F},
        {"half past", 47.5, 47, 30.0F},
        {"west", -122.25, -122, -15.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DegreesMinutes split = SplitDegrees(c.degrees);
        EXPECT_EQ(split.degrees, c.whole);
        EXPECT_EQ(split.minutes, c.minutes);
    }
}

TEST(Fs2004Reader, ElevationRoundsHalfUpAndDropsTheFractionTowardZero) {
    struct Case {
        std::int32_t millimetres;
        std::int32_t metres;
    };
    // Worked: 132200 is 132.2, plus 0.5 is 132.7, toward zero 132; -3400 is -3.4, plus 0.5 is
    // -2.9, toward zero -2; -3600 gives -3.1, then -3.
    const Case cases[] = {{132200, 132}, {132600, 133}, {132500, 133},
                          {-3400, -2},   {-3600, -3},   {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.millimetres);
        AirportTable table;
        Fs2004Airport a = kExample;
        a.elevation_mm = c.millimetres;
        ASSERT_EQ(ReadFile(OneAirportFile(a), table), 1);
        EXPECT_EQ(table.head_first().begin()->elevation, c.metres);
    }
}

TEST(Fs2004Reader, SameIdentifierAcrossFilesIsOneEntryWithTheLastData) {
    AirportTable table;
    // An entry whose identifier differs only in letter case counts as the same airport.
    table.Add("kxyz").elevation = 7;
    Fs2004Airport first = kExample;
    first.elevation_mm = 1000;
    Fs2004Airport second = kExample;
    second.elevation_mm = 2000;
    second.latitude = 0;
    // Both reads return 0 because the identifier matches the existing entry, so nothing new is
    // counted, yet the entry's fields are overwritten, its identifier's letter case included.
    EXPECT_EQ(ReadFile(OneAirportFile(first), table), 0);
    EXPECT_EQ(ReadFile(OneAirportFile(second), table), 0);
    ASSERT_EQ(table.size(), 1U);
    const AirportEntry& e = *table.head_first().begin();
    EXPECT_EQ(e.identifier, "KXYZ");
    // 2000 mm from the second file replaces both the stored 7 and the first file's 1000 mm.
    EXPECT_EQ(e.elevation, 2);
    EXPECT_EQ(e.latitude_degrees, 90);

    // Within one file too: counted once, the later record wins.
    AirportTable fresh;
    const std::string area = Fs2004AirportRecord(first) + Fs2004AirportRecord(second);
    EXPECT_EQ(ReadFile(Fs2004File({{kFs2004AirportSection, 1, {area}}}), fresh), 1);
    ASSERT_EQ(fresh.size(), 1U);
    EXPECT_EQ(fresh.head_first().begin()->elevation, 2);
}

TEST(Fs2004Reader, ReadsOnlyActiveAirportSectionsAndAirportRecords) {
    const std::string runway = Fs2004Record(4, std::string(60, '\x03'));
    const std::string eddf = Fs2004AirportRecord(Fs2004AirportAt("EDDF", 50.03, 8.57, 111), runway);
    const std::string egll = Fs2004AirportRecord(Fs2004AirportAt("EGLL1", 51.47, -0.45, 25));
    const std::string lfpg = Fs2004AirportRecord(Fs2004AirportAt("LFPG", 49.0, 2.5, 119));
    const std::string file = Fs2004File({
        {0x65, 1, {std::string(Fs2004Record(3, std::string(60, '\x01')))}},  // not type 3
        {kFs2004AirportSection, 2, {lfpg}},                     // field at 4 is 2: skipped whole
        {kFs2004AirportSection, 1, {runway + eddf, "", egll}},  // an empty area is not read
    });
    AirportTable table;
    // Only the third section counts: EDDF follows a runway record in its area, and EGLL1 lies in
    // the third area after an empty one, its five-character identifier kept whole.
    EXPECT_EQ(ReadFile(file, table), 2);
    std::vector<std::string> ids;
    for (const auto& e : table.head_first()) ids.push_back(e.identifier);
    // Head-first order lists the entry added last first.
    EXPECT_EQ(ids, (std::vector<std::string>{"EGLL1", "EDDF"}));
}

TEST(Fs2004Reader, HeaderTestNeedsFiftySixBytesAndTheMagic) {
    const std::string valid = Fs2004File({});
    ASSERT_EQ(valid.size(), 56U);
    const auto is_fs2004 = [](const std::string& bytes) {
        SceneryFile file = InMemory(bytes);
        BglHeader header{};
        return IsFs2004SceneryFile(file, header);
    };
    EXPECT_TRUE(is_fs2004(valid));
    EXPECT_FALSE(is_fs2004(valid.substr(0, 55)));
    std::string wrong = valid;
    PatchU32(wrong, 0, 0x19920202);
    EXPECT_FALSE(is_fs2004(wrong));
    // A header length field other than 56 does not move the section table.
    std::string odd = OneAirportFile(kExample);
    PatchU32(odd, 4, 0x1000);
    AirportTable table;
    EXPECT_EQ(ReadFile(odd, table), 1);
}

// A valid file of two airports in two subsections, with the offsets of its tables.
struct TwoAirports {
    std::string bytes =
        Fs2004File({{0x65, 1, {Fs2004Record(0x21, std::string(30, 'x'))}},
                    {kFs2004AirportSection,
                     1,
                     {Fs2004AirportRecord(kExample, Fs2004Record(4, std::string(20, 'r'))),
                      Fs2004Record(0x19, "other") +
                          Fs2004AirportRecord(Fs2004AirportAt("EDDF", 50.0, 8.5, 100))}}});
    // Section entries are 20 bytes long after the 56-byte header, so this is the second entry; its
    // subsection count lies at +8 and its table offset at +12.
    std::size_t airport_section = 56 + 20;
    std::size_t sub_table = GetU32(bytes, airport_section + 12);
    // Subsection entries are 16 bytes long, with the records offset at +8 and the records length
    // at +12.
    std::size_t first_area = GetU32(bytes, sub_table + 8);
    std::size_t second_area = GetU32(bytes, sub_table + 16 + 8);
};

TEST(Fs2004Reader, EveryCutOfAValidFileEndsCleanly) {
    // Passes the header size and the whole file's count of 2.
    quarnel_test::ExpectEveryCutEndsCleanly(TwoAirports().bytes, kBglHeaderSize, 2, ReadFile);
}

TEST(Fs2004Reader, BrokenCountsOffsetsAndLengthsEndTheWalk) {
    const TwoAirports f;
    // Each case patches one 32-bit field and states how many entries the walk must still return
    // before it stops.
    const BrokenField cases[] = {
        {"section count of four billion", 0x14, 0xFFFFFFFF, 2},
        {"subsection count of four billion", f.airport_section + 8, 0xFFFFFFFF, 2},
        {"subsection table past the end", f.airport_section + 12, 0xFFFFFFF0, 0},
        {"subsection table ending mid-entry", f.airport_section + 12,
         static_cast<std::uint32_t>(f.bytes.size() - 20), 0},
        {"records offset past the end", f.sub_table + 8, 0x7FFFFFFF, 1},
        {"records length of four billion", f.sub_table + 12, 0xFFFFFFFF, 2},
        {"records area wrapping 32 bits", f.sub_table + 8, 0xFFFFFFF0, 1},
        // The first record of the second area is a skipped one; its length decides.
        {"record length zero", f.second_area + 2, 0, 1},
        {"record length shorter than its header", f.second_area + 2, 5, 1},
        {"record length past the end", f.second_area + 2, 0xFFFFFFFF, 1},
        // The airport record's own length is bad: it is read, then its area ends.
        {"airport record length zero", f.first_area + 2, 0, 2},
    };
    quarnel_test::ExpectBrokenFields(f.bytes, cases, ReadFile);
}

TEST(Fs2004Reader, TablesPointingIntoEachOtherCannotMultiplyTheWork) {
    // 4000 sections share one subsection table whose 4000 entries all name one records area of
    // 2001 records: walked as stated, that is 32 billion records; the walk must end soon.
    constexpr std::uint32_t kCount = 4000;
    std::string area = Fs2004AirportRecord(kExample);
    // Records of type 9 with no content make the area long without adding airports.
    for (int i = 0; i < 2000; ++i) area += Fs2004Record(9, "");
    // The section table follows the 56-byte header at 20 bytes per entry, then comes the shared
    // subsection table at 16 bytes per entry, then the one records area.
    const std::uint32_t sub_table = 56 + 20 * kCount;
    const std::uint32_t records = sub_table + 16 * kCount;
    std::string bytes;
    PutU32(bytes, 0x19920201);  // magic
    bytes.append(0x14 - 4, '\0');
    PutU32(bytes, kCount);  // 0x14: section count
    bytes.append(56 - bytes.size(), '\0');
    for (std::uint32_t i = 0; i < kCount; ++i) {
        PutU32(bytes, kFs2004AirportSection);  // type
        PutU32(bytes, 1);                      // read
        PutU32(bytes, kCount);                 // subsection count
        PutU32(bytes, sub_table);              // every section names the same table
        PutU32(bytes, 0);
    }
    for (std::uint32_t j = 0; j < kCount; ++j) {
        PutU32(bytes, 0);
        PutU32(bytes, 0);
        PutU32(bytes, records);  // every subsection names the same area
        PutU32(bytes, static_cast<std::uint32_t>(area.size()));
    }
    bytes += area;
    AirportTable table;
    // One entry, counted once, although 4000 × 4000 subsection entries name its area.
    EXPECT_EQ(ReadFile(bytes, table), 1);
    EXPECT_EQ(table.size(), 1U);
}

}  // namespace
}  // namespace quarnel
