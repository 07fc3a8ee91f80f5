/*
 * Checks the binary traffic-file format: `encode_traffic_file` and `decode_traffic_file` in
 * memory, and `write_traffic_file`, `read_traffic_file` and `format_traffic_file` on top of them.
 * `sample` supplies one file with two aircraft, three airports and two plans. The tests patch
 * single little-endian fields of its encoding, cut it short or extend its header, and expect
 * `decode_traffic_file` to refuse or accept it. A refusal leaves `file` empty and `error` set.
 */
#include "compiler/traffic_file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

using namespace compiler;

// A title with a comma, negative coordinates and a leg with the same airport at both ends all take
// part in the round trip.
TrafficFile sample() {
    TrafficFile f;
    f.producer = Producer::TrafficDatabaseBuilder;
    f.aircraft = {{"AC1", 171, "Airliner 1"}, {"AC2", 182, "Jet, Two"}};
    f.airports = {{"EDDF", 50'033000, 8'570333, 364},
                  {"EGLL", 51'477500, -461333, 83},
                  {"SCEL", -33'393000, -70'785800, 1555}};
    Leg in{1, 0, kEveryDay, 200, 300, 250, 1234, 0};
    // The days mask 0x41 is listed as "Mo Su" below. Arrival 94 is before departure 1430, so the
    // listing marks it as the next day.
    Leg out{0, 1, 0x41, 1430, 94, 260, 777, kArrivalGiven};
    f.plans = {{0, "FDD4711", 50, FlightRules::Ifr, {in, out}},
               {1, "FDD12", 100, FlightRules::Vfr, {Leg{2, 2, kEveryDay, 0, 30, 10, 1, 0}}}};
    return f;
}

// Writes `v` little-endian, lowest byte first, into four bytes already present at `at`.
void put_u32(std::string& bytes, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

TEST(TrafficFile, RoundTripsEveryField) {
    const TrafficFile f = sample();
    const auto decoded = decode_traffic_file(encode_traffic_file(f));
    ASSERT_TRUE(decoded.file) << decoded.error;
    EXPECT_EQ(*decoded.file, f);
}

TEST(TrafficFile, SmallestFileIsTheHeaderAlone) {
    const std::string bytes = encode_traffic_file(TrafficFile{});
    ASSERT_EQ(bytes.size(), kTrafficHeaderSize);
    EXPECT_EQ(bytes.substr(0, 12), std::string("RVTRAFFIC\r\n\x1a", 12));
    const auto decoded = decode_traffic_file(bytes);
    ASSERT_TRUE(decoded.file) << decoded.error;
    EXPECT_EQ(*decoded.file, TrafficFile{});
}

TEST(TrafficFile, BrokenHeadersAndRecordsAreRefused) {
    const std::string good = encode_traffic_file(sample());
    // Offsets: aircraft at 32 ("AC1" 2+3, speed 2, title 2+10 = 19 bytes; "AC2" 2+3+2+2+8 = 17),
    // airports from 68 (18 bytes each), plans from 122.
    struct Case {
        const char* name;
        size_t at;
        std::uint32_t value;
        int width;
        const char* reason;
    };
    // The header holds the version at 12, the producer at 14 and then 32-bit fields from 16. In a
    // plan record, the registration's 2 + 7 bytes follow the aircraft index, so the percentage
    // sits at 122 + 4 + 9. Legs begin at 122 + 17, with the day mask at +8, departure at +9 and
    // flags at +19.
    const Case cases[] = {
        {"magic", 0, 'X', 1, "not a traffic file"},
        {"version 2", 12, 2, 2, "unsupported version 2"},
        {"unknown producer", 14, 9, 2, "unknown producer"},
        {"header size below the header", 16, 10, 4, "bad header size"},
        {"header size beyond the file", 16, 1'000'000, 4, "bad header size"},
        {"aircraft count beyond the file", 20, 0xffffffff, 4, "aircraft count too large"},
        {"airport count beyond the file", 24, 100000, 4, "airport count too large"},
        {"plan count beyond the file", 28, 1000, 4, "flight-plan count too large"},
        {"plan names aircraft 7", 122, 7, 4, "unknown aircraft"},
        {"percentage 101", 122 + 4 + 9, 101, 1, "percentage"},
        {"flight rules 3", 122 + 4 + 9 + 1, 3, 1, "flight rules"},
        {"plan without legs", 122 + 4 + 9 + 2, 0, 2, "without legs"},
        {"leg count beyond the file", 122 + 4 + 9 + 2, 0xffff, 2, "leg count too large"},
        {"leg from airport 3", 122 + 17, 3, 4, "airport"},
        {"leg on no day", 122 + 17 + 8, 0, 1, "days"},
        {"leg on day bit 7", 122 + 17 + 8, 0x80, 1, "days"},
        {"departure 1440", 122 + 17 + 9, 1440, 2, "time out of range"},
        {"unknown leg flag", 122 + 17 + 19, 0x02, 1, "flags"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = good;
        // Overwrites `width` bytes little-endian, the same way `put_u32` does.
        for (int i = 0; i < c.width; ++i) {
            bytes[c.at + i] = static_cast<char>((c.value >> (8 * i)) & 0xff);
        }
        const auto decoded = decode_traffic_file(bytes);
        EXPECT_FALSE(decoded.file);
        EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << decoded.error;
    }
}

TEST(TrafficFile, EveryCutOfAValidFileEndsCleanly) {
    const std::string good = encode_traffic_file(sample());
    // Every prefix of the file is refused, including the empty one. So is the full file with one
    // extra byte.
    for (size_t n = 0; n < good.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(decode_traffic_file(std::string_view(good).substr(0, n)).file);
    }
    EXPECT_FALSE(decode_traffic_file(good + '\0').file) << "trailing bytes";
}

TEST(TrafficFile, LargerHeaderOfALaterWriterIsSkipped) {
    std::string bytes = encode_traffic_file(sample());
    // Inserts eight bytes after the header and records the larger size at offset 16. The decoder
    // must skip them and read the same content.
    bytes.insert(kTrafficHeaderSize, 8, '\0');
    put_u32(bytes, 16, kTrafficHeaderSize + 8);
    const auto decoded = decode_traffic_file(bytes);
    ASSERT_TRUE(decoded.file) << decoded.error;
    EXPECT_EQ(*decoded.file, sample());
}

TEST(TrafficFile, WrittenWholeOrNotAtAll) {
    test_support::TempDir dir("traffic file");
    const std::string path = dir.path() + "Traffic_EDDF.bgl";
    ASSERT_TRUE(write_traffic_file(path, sample()));
    const auto read = read_traffic_file(path);
    ASSERT_TRUE(read.file) << read.error;
    EXPECT_EQ(*read.file, sample());
    // A write into a folder that does not exist fails and leaves no file behind. `slurp` returns
    // "<missing>" for an absent file.
    EXPECT_FALSE(write_traffic_file(dir.path() + "missing/Traffic_EDDF.bgl", sample()));
    EXPECT_EQ(test_support::slurp(dir.path() + "missing/Traffic_EDDF.bgl"), "<missing>");
    EXPECT_FALSE(read_traffic_file(dir.path() + "none.bgl").file);
}

TEST(TrafficFile, ListingShowsAircraftAirportsAndLegs) {
    // Coordinates are shown with a hemisphere letter and six decimals, so -461333 is W0.461333.
    // Each plan line repeats the aircraft's title.
    EXPECT_EQ(format_traffic_file(sample()),
              "Traffic file version 1, written by TrafficDatabaseBuilder\n"
              "\n"
              "Aircraft: 2\n"
              "  AC1  171 kn  \"Airliner 1\"\n"
              "  AC2  182 kn  \"Jet, Two\"\n"
              "\n"
              "Airports: 3\n"
              "  EDDF  N50.033000 E8.570333  364 ft\n"
              "  EGLL  N51.477500 W0.461333  83 ft\n"
              "  SCEL  S33.393000 W70.785800  1555 ft\n"
              "\n"
              "Flight plans: 2\n"
              "  AC1 FDD4711  50%  IFR  \"Airliner 1\"\n"
              "    EGLL -> EDDF  daily  dep 3:20  arr 5:00  FL250  flight 1234\n"
              "    EDDF -> EGLL  Mo Su  dep 23:50  arr 1:34 (+1) given  FL260  flight 777\n"
              "  AC2 FDD12  100%  VFR  \"Jet, Two\"\n"
              "    SCEL -> SCEL  daily  dep 0:00  arr 0:30  FL10  flight 1\n");
}

}  // namespace
