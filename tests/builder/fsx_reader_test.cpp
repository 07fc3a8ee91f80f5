/*
 * Tests the FSX reader the same way as the FS2004 one: ReadFile gives -1 when IsFsxSceneryFile
 * refuses the bytes, or else the count of new entries, and files come from the scenery_fixture
 * writers. Beyond position and elevation, an FSX entry carries a name taken from a nested record
 * of its airport record. It also carries exact degrees for the database file alongside the list's
 * minutes. The tests cover name records in each airport record kind, section kinds and subsection
 * entry sizes, records without an identifier, merging by identifier, the stricter header test, and
 * the same bounds cases as FS2004.
 */
#include "builder/fsx_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder/airport_list.h"
#include "tests/builder/reader_test_support.h"
#include "tools/scenery_writer.h"

namespace quarnel {
namespace {

using namespace scenery_fixture;
using quarnel_test::BrokenField;
using quarnel_test::InMemory;

// Runs the header test and, when it passes, the walk; returns the walk's count or -1.
long long ReadFile(const std::string& bytes, AirportTable& table) {
    SceneryFile file = InMemory(bytes);
    BglHeader header{};
    if (!IsFsxSceneryFile(file, header)) return -1;
    return ReadFsxAirports(file, header, table);
}

// Wraps one airport record, with optional nested records after its fields, in one airport section
// that does not use the 20-byte subsection entries.
std::string OneAirportFile(const FsxAirport& airport, std::string_view nested = {}) {
    return FsxFile({{kFsxAirportSection, false, {FsxAirportRecord(airport, nested)}}});
}

// The entry added last, which head_first yields first.
const AirportEntry& Head(const AirportTable& table) {
    return *table.head_first().begin();
}

std::vector<std::string> Identifiers(const AirportTable& table) {
    std::vector<std::string> ids;
    for (const auto& e : table.head_first()) ids.push_back(e.identifier);
    return ids;
}

TEST(FsxReader, PositionsInEveryHemisphereElevationsAndIdentifiers) {
    struct Case {
        const char* name;
        const char* ident;
        double latitude, longitude, metres;
        const char* line;
    };
    // Minutes in the list are cut to two places: 50.03325 leaves 0.03325 × 60 = 1.995, shown as
    // 1.99. A hemisphere letter replaces the sign. A three-character code is padded with a blank
    // and a five-character one cut to four, while the entry keeps the full identifier.
    const Case cases[] = {
        {"north east", "EDDF", 50.03325, 8.57055, 111, "EDDF,N50* 1.99',E8* 34.23',364\r\n"},
        {"south west", "SCEL", -33.39308, -70.78575, 474, "SCEL,S33* 23.58',W70* 47.14',1555\r\n"},
        {"negative altitude", "EHAM", 52.30861, 4.76389, -3.6,
         "EHAM,N52* 18.51',E4* 45.83',-9\r\n"},
        {"three characters", "LMN", 1.50001, -0.50001, 0, "LMN ,N1* 30.00',W0* 30.00',0\r\n"},
        {"five characters, cut in the list", "EDDF1", -0.25001, 179.50001, 10,
         "EDDF,S0* 15.00',E179* 30.00',33\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AirportTable table;
        ASSERT_EQ(ReadFile(OneAirportFile(FsxAirportAt(c.ident, "Some Field", c.latitude,
                                                       c.longitude, c.metres)),
                           table),
                  1);
        const AirportEntry& e = Head(table);
        EXPECT_EQ(e.identifier, c.ident);
        EXPECT_EQ(e.name, "Some Field");
        EXPECT_EQ(FormatAirportLine(e), c.line);
        // The degrees the database file gets are the simulator's, not the list's cut minutes.
        EXPECT_NEAR(e.latitude, c.latitude, 1e-6);
        EXPECT_NEAR(e.longitude, c.longitude, 1e-6);
    }
}

TEST(FsxReader, NameRecordAmongTheNestedRecordsOfEveryAirportKind) {
    // Two generic nested records, placed before or after the name record.
    const std::string runway = Fs2004Record(0x0004, std::string(48, '\x04'));
    const std::string com = Fs2004Record(0x0012, std::string(8, '\x12'));
    struct Case {
        const char* name;
        std::uint16_t record_id;
        const char* airport_name;
        std::string nested;
        bool name_last;
        const char* expected;
    };
    // name_last puts the name record after the other nested records; record ids 0x0056 and 0x0057
    // are the longer airport record kinds, and each must still yield the name.
    const Case cases[] = {
        {"FSX, name first", 0x003C, "Frankfurt Main", runway, false, "Frankfurt Main"},
        {"FSX, name after a runway", 0x003C, "Frankfurt Main", runway + com, true,
         "Frankfurt Main"},
        {"no name record", 0x003C, "", runway + com, false, ""},
        {"longer record 0x0056", 0x0056, "Zurich", runway, true, "Zurich"},
        {"longer record 0x0057", 0x0057, "Zurich", "", false, "Zurich"},
        {"a name of 4 bytes", 0x003C, "Oslo", "", false, "Oslo"},
        {"a quote and a comma stay", 0x003C, "\"Marcel\", Deols", "", false, "\"Marcel\", Deols"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FsxAirport a = FsxAirportAt("LSZH", c.airport_name, 47.45825, 8.54925, 432);
        a.record_id = c.record_id;
        AirportTable table;
        ASSERT_EQ(
            ReadFile(
                FsxFile(
                    {{kFsxAirportSection, false, {FsxAirportRecord(a, c.nested, c.name_last)}}}),
                table),
            1);
        EXPECT_EQ(Head(table).identifier, "LSZH");
        // Without a name record the name is empty; a quote and a comma are kept as read.
        EXPECT_EQ(Head(table).name, c.expected);
        // The list line does not depend on the name or on the nested records.
        EXPECT_EQ(FormatAirportLine(Head(table)), "LSZH,N47* 27.49',E8* 32.95',1417\r\n");
    }
}

TEST(FsxReader, AirportsOfEverySectionAndSubsectionEntrySize) {
    const std::string other = Fs2004Record(0x0022, std::string(30, 'w'));  // a waypoint
    const std::string file = FsxFile({
        {0x0025, false, {other}},  // scenery objects: not an airport section
        {kFsxAirportSection,
         true,  // 20-byte subsection entries
         {FsxAirportRecord(FsxAirportAt("EDDF", "Frankfurt", 50.03, 8.57, 111)),
          other + FsxAirportRecord(FsxAirportAt("EDDM", "Munich", 48.35, 11.78, 453))}},
        {0x0022, false, {FsxAirportRecord(FsxAirportAt("XXXX", "", 1, 1, 1))}},  // not read
        {kFsxAirportSection,
         false,
         {FsxAirportRecord(FsxAirportAt("EGLL", "Heathrow", 51.47, -0.45, 25)) +
          FsxAirportRecord(FsxAirportAt("LFPG", "Roissy", 49.0, 2.5, 119))}},
    });
    AirportTable table;
    // Only the two airport sections are read, the first of them with 20-byte subsection entries;
    // the four entries come out in reverse read order.
    EXPECT_EQ(ReadFile(file, table), 4);
    EXPECT_EQ(Identifiers(table), (std::vector<std::string>{"LFPG", "EGLL", "EDDM", "EDDF"}));
}

// A record whose identifier decodes to no text gave a list line and a database record with a
// blank code; it is passed over and the records after it are read.
TEST(FsxReader, RecordWithoutIdentifierGivesNoEntry) {
    struct Case {
        const char* name;
        std::uint16_t record_id;
        std::uint32_t ident_field;
    };
    const Case cases[] = {
        {"identifier 0", kFsxAirportRecord, 0},
        {"identifier 0, longer record kind 0x0056", 0x0056, 0},
        {"identifier 0, longer record kind 0x0057", 0x0057, 0},
        {"only the five low bits set", kFsxAirportRecord, 0x1F},
        {"lowest base-38 digit 0", kFsxAirportRecord, 38u * 38u << 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FsxAirport blank = FsxAirportAt("XXXX", "No Code", 10, 10, 10);
        blank.record_id = c.record_id;
        blank.ident_field = c.ident_field;
        AirportTable table;
        // The blank record is passed over and the valid EDDF record after it in the same area is
        // still read, so the count is 1.
        EXPECT_EQ(ReadFile(FsxFile({{kFsxAirportSection,
                                     false,
                                     {FsxAirportRecord(blank) +
                                      FsxAirportRecord(
                                          FsxAirportAt("EDDF", "Frankfurt", 50.03, 8.57, 111))}}}),
                           table),
                  1);
        EXPECT_EQ(Identifiers(table), (std::vector<std::string>{"EDDF"}));
    }
}

TEST(FsxReader, SameIdentifierIsOneEntryWithTheDataReadLast) {
    AirportTable table;
    table.Add("eddf").name = "old";
    // Returns 0: the existing lower-case entry is matched and updated, and its identifier takes
    // the record's letter case.
    EXPECT_EQ(ReadFile(OneAirportFile(FsxAirportAt("EDDF", "First", 50, 8, 100)), table), 0);
    EXPECT_EQ(ReadFile(OneAirportFile(FsxAirportAt("EDDF", "", 51, 9, 200)), table), 0);
    ASSERT_EQ(table.size(), 1U);
    EXPECT_EQ(Head(table).identifier, "EDDF");
    EXPECT_EQ(Head(table).elevation, 200);
    // A later record without a name record leaves no name: the data is the later record's.
    EXPECT_EQ(Head(table).name, "");
}

TEST(FsxReader, HeaderTestNeedsTheMagicAndAStatedSizeOf0x38) {
    const std::string valid = FsxFile({});
    ASSERT_EQ(valid.size(), kBglHeaderSize);
    const auto is_fsx = [](const std::string& bytes) {
        SceneryFile file = InMemory(bytes);
        BglHeader header{};
        return IsFsxSceneryFile(file, header);
    };
    EXPECT_TRUE(is_fsx(valid));
    // One byte short of the header is refused, and the field at offset 4 must be 0x38 exactly,
    // whereas the FS2004 test ignores that field.
    EXPECT_FALSE(is_fsx(valid.substr(0, kBglHeaderSize - 1)));
    std::string wrong_magic = valid;
    PatchU32(wrong_magic, 0, 0x19920202);
    EXPECT_FALSE(is_fsx(wrong_magic));
    std::string wrong_size = valid;
    PatchU32(wrong_size, 4, 0x3C);
    EXPECT_FALSE(is_fsx(wrong_size));
}

TEST(FsxReader, Fs2004AirportRecordsAreNotFsxAirports) {
    // The FS2004 layout shares the header; its airport records carry id 3.
    AirportTable table;
    // 0 and not -1: the FS2004 file passes the FSX header test, but none of its records is taken
    // as an FSX airport.
    EXPECT_EQ(ReadFile(Fs2004File({{kFs2004AirportSection,
                                    1,
                                    {Fs2004AirportRecord(Fs2004AirportAt("EDDF", 50, 8, 1))}}}),
                       table),
              0);
    EXPECT_TRUE(table.empty());
}

// A valid file of two airports in two subsections of the second section, with the offsets of
// its tables.
struct TwoAirports {
    std::string bytes =
        FsxFile({{0x0025, false, {Fs2004Record(0x0021, std::string(30, 'x'))}},
                 {kFsxAirportSection,
                  false,
                  {FsxAirportRecord(FsxAirportAt("KXYZ", "Example", 47.45, -122.31, 132),
                                    Fs2004Record(4, std::string(20, 'r'))),
                   Fs2004Record(0x0019, "other") +
                       FsxAirportRecord(FsxAirportAt("EDDF", "Frankfurt", 50.0, 8.5, 100))}}});
    // Section entries are 20 bytes long, so this is the second section; subsection entries are 16
    // bytes long, with the records offset at +8.
    std::size_t airport_section = kBglHeaderSize + 20;
    std::size_t sub_table = GetU32(bytes, airport_section + 12);
    std::size_t first_area = GetU32(bytes, sub_table + 8);
    std::size_t second_area = GetU32(bytes, sub_table + 16 + 8);
};

TEST(FsxReader, EveryCutOfAValidFileEndsCleanly) {
    // Passes the header size and the whole file's count of 2.
    quarnel_test::ExpectEveryCutEndsCleanly(TwoAirports().bytes, kBglHeaderSize, 2, ReadFile);
}

TEST(FsxReader, BrokenCountsOffsetsAndLengthsEndTheWalk) {
    const TwoAirports f;
    // Each case patches one 32-bit field and states the count the walk must still return.
    const BrokenField cases[] = {
        {"section count of four billion", 0x14, 0xFFFFFFFF, 2},
        {"subsection count of four billion", f.airport_section + 8, 0xFFFFFFFF, 2},
        {"subsection table past the end", f.airport_section + 12, 0xFFFFFFF0, 0},
        {"subsection table ending mid-entry", f.airport_section + 12,
         static_cast<std::uint32_t>(f.bytes.size() - 8), 0},
        {"records offset past the end", f.sub_table + 8, 0x7FFFFFFF, 1},
        {"records length of four billion", f.sub_table + 12, 0xFFFFFFFF, 2},
        {"records area wrapping 32 bits", f.sub_table + 8, 0xFFFFFFF0, 1},
        // The first record of the second area is a skipped one; its length decides.
        {"record length zero", f.second_area + 2, 0, 1},
        {"record length shorter than its header", f.second_area + 2, 5, 1},
        {"record length past the end", f.second_area + 2, 0xFFFFFFFF, 1},
        // The airport record's own length: too short for its fields, or past the area.
        {"airport record length shorter than its fields", f.first_area + 2, 0x20, 1},
        {"airport record length past the end", f.first_area + 2, 0xFFFFFFFF, 2},
        // The name record's length is broken: the airport stays, without a name.
        {"name record length zero", f.first_area + 0x38 + 2, 0, 2},
        {"name record length past the airport", f.first_area + 0x38 + 2, 0x10000, 2},
    };
    quarnel_test::ExpectBrokenFields(f.bytes, cases, ReadFile);
}

TEST(FsxReader, TablesPointingIntoEachOtherCannotMultiplyTheWork) {
    // 4000 sections share one subsection table whose 4000 entries all name one records area of
    // 2001 records: walked as stated, that is 32 billion records; the walk must end soon.
    constexpr std::uint32_t kCount = 4000;
    std::string area = FsxAirportRecord(FsxAirportAt("KXYZ", "Example", 47, -122, 132));
    for (int i = 0; i < 2000; ++i) area += Fs2004Record(9, "");
    // The section table follows the header, then comes the shared subsection table, then the one
    // records area.
    const std::uint32_t sub_table = kBglHeaderSize + 20 * kCount;
    const std::uint32_t records = sub_table + 16 * kCount;
    std::string bytes = FsxFile({});
    // Sets the header's section count at 0x14 to 4000; the section entries are appended after the
    // header.
    PatchU32(bytes, 0x14, kCount);
    for (std::uint32_t i = 0; i < kCount; ++i) {
        PutU32(bytes, kFsxAirportSection);  // type
        PutU32(bytes, 1);                   // 16-byte entries
        PutU32(bytes, kCount);              // subsection count
        PutU32(bytes, sub_table);           // every section names the same table
        PutU32(bytes, 0);
    }
    for (std::uint32_t j = 0; j < kCount; ++j) {
        PutU32(bytes, 0);
        PutU32(bytes, 1);
        PutU32(bytes, records);  // every subsection names the same area
        PutU32(bytes, static_cast<std::uint32_t>(area.size()));
    }
    bytes += area;
    AirportTable table;
    // One entry, counted once, and named from its own name record, however many subsection entries
    // reach it.
    EXPECT_EQ(ReadFile(bytes, table), 1);
    EXPECT_EQ(Head(table).name, "Example");
}

}  // namespace
}  // namespace quarnel
