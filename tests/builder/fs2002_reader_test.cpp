/*
 * Exercises the FS2002 scenery reader on files built in memory by the scenery_fixture writers.
 * Every test goes through ReadFile, which runs the header test first and only then the block walk.
 * A result of -1 therefore means the header was refused, and any other value is the number of
 * entries the walk added. The cases cover sub-record order, block boundaries, header fields,
 * truncation at every length, and lengths that wrap or run past the end.
 */
#include "builder/fs2002_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    Fs2002Header header{};
    if (!IsFs2002SceneryFile(file, header)) return -1;
    return ReadFs2002Airports(file, header, table);
}

// Copies the table in head-first order so that two tables can be compared as vectors.
std::vector<AirportEntry> Entries(const AirportTable& table) {
    return {table.head_first().begin(), table.head_first().end()};
}

const std::string kPosition = Fs2002PositionAt(50.5, -8.25, 111.0);
// A sub-record of a type not otherwise used, placed between the others to show that it is stepped
// over.
const std::string kOther = Fs2002SubRecord(0x00010003, std::string(12, 'r'));

TEST(Fs2002Reader, IdentifierAndPositionInEitherOrderGiveTheSameEntry) {
    AirportTable first;
    AirportTable second;
    ASSERT_EQ(
        ReadFile(Fs2002File({Fs2002Block(kFs2002AirportBlock, Fs2002Identifier("EDDF") + kOther +
                                                                  kPosition + Fs2002End())}),
                 first),
        1);
    ASSERT_EQ(
        ReadFile(Fs2002File({Fs2002Block(kFs2002AirportBlock,
                                         kPosition + Fs2002Identifier("EDDF") + Fs2002End())}),
                 second),
        1);
    // Neither the unknown sub-record nor the order of identifier and position changes the
    // resulting entry.
    EXPECT_EQ(Entries(first), Entries(second));
    const auto entries = Entries(first);
    const AirportEntry& e = entries.front();
    EXPECT_EQ(e.identifier, "EDDF");
    // Latitude 50.5 splits into 50 degrees and 30 minutes; longitude -8.25 gives -8 and -15, with
    // the sign carried into the minutes as well.
    EXPECT_EQ(e.latitude_degrees, 50);
    EXPECT_NEAR(e.latitude_minutes, 30.0F, 1e-4);
    EXPECT_EQ(e.longitude_degrees, -8);
    EXPECT_NEAR(e.longitude_minutes, -15.0F, 1e-4);
    EXPECT_EQ(e.elevation, 111);
}

TEST(Fs2002Reader, BlocksYieldAtMostOneEntryAndNothingCarriesOver) {
    const std::vector<std::string> blocks = {
        // A position but no identifier before the end record: no entry.
        Fs2002Block(kFs2002AirportBlock, kPosition + Fs2002End() + Fs2002Identifier("XXXX")),
        Fs2002Block(7, Fs2002Identifier("SKIP") + kPosition),  // not an airport block
        // The later of two identifiers counts; what follows the second mark is not read.
        Fs2002Block(kFs2002AirportBlock, Fs2002Identifier("AAAA") + Fs2002Identifier("KJF") +
                                             Fs2002PositionAt(0.0, 0.0, 0.0) +
                                             Fs2002Identifier("LATE") + Fs2002End()),
        // The first block's position does not carry over into this one.
        Fs2002Block(kFs2002AirportBlock, Fs2002Identifier("ONLY") + Fs2002End()),
    };
    AirportTable table;
    // Of the four blocks, only the third yields an entry.
    EXPECT_EQ(ReadFile(Fs2002File(blocks), table), 1);
    const auto entries = Entries(table);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].identifier, "KJF");
    EXPECT_EQ(entries[0].latitude_degrees, 0);
    EXPECT_EQ(entries[0].latitude_minutes, 0.0F);
}

TEST(Fs2002Reader, TheSameAirportTwiceGivesTwoEntries) {
    const std::string file = Fs2002File(
        {Fs2002Block(kFs2002AirportBlock, Fs2002Identifier("EDDF") + kPosition + Fs2002End())});
    AirportTable table;
    EXPECT_EQ(ReadFile(file, table), 1);
    EXPECT_EQ(ReadFile(file, table), 1);
    // Nothing is merged by identifier here: each read adds its own entry for the same airport,
    // unlike the FS2004 and FSX readers.
    EXPECT_EQ(table.size(), 2U);
}

TEST(Fs2002Reader, HeaderNeedsEveryFieldAndAllOfItsBytes) {
    const std::string valid = Fs2002File({});
    struct Case {
        const char* name;
        std::size_t at;
        std::uint32_t value;
    };
    // Each case overwrites one 32-bit field of an otherwise valid header at the given offset, and
    // every one must make the header test fail.
    const Case cases[] = {
        {"version not 1", 0x00, 2},       {"marker", 0x76, 0x87654320},
        {"field at 0x90 not 1", 0x90, 0}, {"field at 0x9C zero", 0x9C, 0},
        {"no first block", 0xA4, 0},
    };
    AirportTable table;
    EXPECT_EQ(ReadFile(valid, table), 0);
    // Cutting the valid file to 167 bytes must fail the header test rather than read past the end.
    EXPECT_EQ(ReadFile(valid.substr(0, 167), table), -1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = valid;
        PatchU32(bytes, c.at, c.value);
        EXPECT_EQ(ReadFile(bytes, table), -1);
    }
}

// Two airport blocks after a skipped one.
const std::string kTwoAirports = Fs2002File({
    Fs2002Block(9, std::string(40, 't')),
    Fs2002Block(kFs2002AirportBlock, kOther + Fs2002Identifier("EDDF") + kPosition + Fs2002End()),
    Fs2002Block(kFs2002AirportBlock, kPosition + Fs2002Identifier("EGLL") + Fs2002End()),
});
constexpr std::size_t kFirstBlock = kFs2002HeaderSize;
// The second block starts after the first block's 16-byte header and its 40 content bytes.
constexpr std::size_t kSecondBlock = kFirstBlock + 16 + 40;

TEST(Fs2002Reader, EveryCutOfAValidFileEndsCleanly) {
    // Passes the header size and the count of 2 that the whole file yields.
    quarnel_test::ExpectEveryCutEndsCleanly(kTwoAirports, kFs2002HeaderSize, 2, ReadFile);
}

TEST(Fs2002Reader, LengthsThatWrapOrOverrunEndTheWalk) {
    // Each case patches one 32-bit length or offset and names how many entries the walk must still
    // return before it stops.
    const BrokenField cases[] = {
        // 8 + L wraps the 32-bit offset back onto this block.
        {"block length wraps to itself", kFirstBlock + 4, 0xFFFFFFF8, 0},
        {"block length wraps to an earlier block", kSecondBlock + 4, 0xFFFFFFF0, 1},
        {"block length past the end", kFirstBlock + 4, 0x7FFFFFFF, 0},
        {"first block past the end", 0xA4, 0xFFFFFFF0, 0},
        // A sub-record length that jumps out of the file: the block ends without an entry.
        {"sub-record length past the end", kSecondBlock + 16 + 4, 0xFFFFFFF0, 1},
        {"sub-record length zero", kSecondBlock + 16 + 4, 0, 1},
    };
    quarnel_test::ExpectBrokenFields(kTwoAirports, cases, ReadFile);
}

TEST(Fs2002Reader, ABlockThatTheFileEndsBeforeItsEndRecordYieldsNothing) {
    // Sub-records of an unknown type run to the end of the file.
    std::string content = Fs2002Identifier("EDDF");
    for (int i = 0; i < 100; ++i) content += kOther;
    std::string file = Fs2002File({Fs2002Block(kFs2002AirportBlock, content)});
    file.resize(file.size() - 8);  // no chain end either
    AirportTable table;
    // An identifier in a block that the file cuts off before its end record adds no entry.
    EXPECT_EQ(ReadFile(file, table), 0);
}

}  // namespace
}  // namespace quarnel
