// The traffic file that both compiler stand-ins write: aircraft, airports and flight plans with
// their legs, days and times, in a small versioned binary layout (docs/traffic-file.md).
// Plain values; encoding, decoding and the readable listing are free functions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compiler {

inline constexpr std::string_view kTrafficMagic{"RVTRAFFIC\r\n\x1a", 12};
inline constexpr std::uint16_t kTrafficVersion = 1;
inline constexpr std::uint32_t kTrafficHeaderSize = 32;

// Which program wrote the file.
enum class Producer : std::uint16_t { Zandor = 1, TrafficDatabaseBuilder = 2 };
enum class FlightRules : std::uint8_t { Ifr = 1, Vfr = 2 };

// Days of the week a leg departs on: bit 0 Monday ... bit 6 Sunday.
inline constexpr std::uint8_t kEveryDay = 0x7f;

// Leg flags.
inline constexpr std::uint8_t kArrivalGiven = 0x01;  // the arrival was given, not worked out

struct Aircraft {
    std::string id;  // as the input names it: AC#3 (zandor), AC3 (TrafficDatabaseBuilder)
    std::uint16_t cruise_knots = 0;
    std::string title;
    bool operator==(const Aircraft&) const = default;
};

struct Airport {
    std::string code;
    std::int32_t latitude = 0;   // millionths of a degree, north positive
    std::int32_t longitude = 0;  // millionths of a degree, east positive
    std::int32_t elevation_feet = 0;
    bool operator==(const Airport&) const = default;
};

// One leg; it departs from the airport the plan's previous leg flew to (the first leg from
// the last leg's destination). An arrival earlier than the departure lies on the next day.
struct Leg {
    std::uint32_t from = 0;  // index into the airports
    std::uint32_t to = 0;
    std::uint8_t days = kEveryDay;
    std::uint16_t departure = 0;  // minute of the day, 0 to 1439
    std::uint16_t arrival = 0;
    std::uint16_t flight_level = 0;  // hundreds of feet
    std::uint32_t flight_number = 0;
    std::uint8_t flags = 0;
    bool operator==(const Leg&) const = default;
};

struct FlightPlan {
    std::uint32_t aircraft = 0;  // index into the aircraft
    std::string registration;
    std::uint8_t percent = 100;
    FlightRules rules = FlightRules::Ifr;
    std::vector<Leg> legs;
    bool operator==(const FlightPlan&) const = default;
};

struct TrafficFile {
    Producer producer = Producer::Zandor;
    std::vector<Aircraft> aircraft;
    std::vector<Airport> airports;
    std::vector<FlightPlan> plans;
    bool operator==(const TrafficFile&) const = default;
};

struct DecodedTraffic {
    std::optional<TrafficFile> file;
    std::string error;  // why the bytes are not a traffic file, when file is empty
};

std::string encode_traffic_file(const TrafficFile& file);
DecodedTraffic decode_traffic_file(std::string_view bytes);

// Writes the file beside its target and renames it over; false when any step failed.
bool write_traffic_file(std::string_view path, const TrafficFile& file);
DecodedTraffic read_traffic_file(std::string_view path);

// A readable listing of everything in the file, one item a line ("\n" line ends).
std::string format_traffic_file(const TrafficFile& file);

// Minutes of the day as hours, a colon and two-digit minutes (5:00, 23:45).
std::string clock_text(int minutes);

}  // namespace compiler
