/*
 * Converts a TrafficFile to and from its binary form and into a readable listing.
 * encode_traffic_file writes a fixed header and then every aircraft, airport and plan with its
 * legs, through ByteWriter in little-endian order. decode_traffic_file reads the same sequence
 * through platform::ByteReader and checks each count, index, range and flag before accepting, so a
 * decoded file holds only valid indices. write_traffic_file and read_traffic_file wrap the two
 * with file access, and format_traffic_file prints any file, checked or not.
 */
#include "compiler/traffic_file.h"

#include <cstdio>
#include <cstdlib>

#include "platform/byte_reader.h"
#include "platform/text_file.h"

namespace compiler {

namespace {

using platform::ByteReader;

// Smallest encoded size of each record, used to refuse counts the file cannot hold.
constexpr size_t kMinAircraftSize = 2 + 2 + 2;
// A 2-byte code length and three 32-bit values: 14 bytes with an empty code.
constexpr size_t kMinAirportSize = 2 + 4 + 4 + 4;
// Aircraft index, registration length, percent, rules and leg count: 10 bytes before any text or
// leg.
constexpr size_t kMinPlanSize = 4 + 2 + 1 + 1 + 2;
// Legs hold no text, so their size is exact: 21 bytes, in the order read_leg reads them.
constexpr size_t kLegSize = 4 + 4 + 1 + 2 + 2 + 2 + 4 + 1;
// A leg with any flag outside this mask is refused by read_leg.
constexpr std::uint8_t kKnownLegFlags = kArrivalGiven;
// Coordinates are millionths of a degree, so 90,000,000 is 90 degrees.
constexpr std::int32_t kMaxLatitude = 90'000'000;
constexpr std::int32_t kMaxLongitude = 180'000'000;

class ByteWriter {
  public:
    void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void u16le(std::uint16_t v) { unsigned_le(v, 2); }
    void u32le(std::uint32_t v) { unsigned_le(v, 4); }
    // The cast keeps the two's-complement bits: -1 is written as ff ff ff ff.
    void i32le(std::int32_t v) { unsigned_le(static_cast<std::uint32_t>(v), 4); }
    // Texts longer than a 16-bit length are cut; no input line holds one.
    void text(std::string_view s) {
        if (s.size() > 0xffff) s = s.substr(0, 0xffff);
        u16le(static_cast<std::uint16_t>(s.size()));
        out_.append(s);
    }
    void bytes(std::string_view s) { out_.append(s); }
    std::string take() { return std::move(out_); }

  private:
    // Lowest byte first: 0x1234 with n = 2 gives 34 12.
    void unsigned_le(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
    std::string out_;
};

// A text stored as a 16-bit length and its bytes, read as one: cut short, it leaves the reader at
// the text's start.
bool read_text(ByteReader& in, std::string& out) {
    std::string_view raw;
    if (!in.counted_bytes16le(raw)) return false;
    out.assign(raw);
    return true;
}

DecodedTraffic failure(const ByteReader& in, std::string what) {
    // Prefixes the reader's current position, for example "byte 44: aircraft cut short".
    return {std::nullopt, "byte " + std::to_string(in.pos()) + ": " + what};
}

bool fits(const ByteReader& in, std::uint32_t count, size_t min_size) {
    // Dividing instead of multiplying count by min_size cannot overflow; with 100 bytes left and
    // 6-byte aircraft, at most 16 fit. Callers check before resize, so a corrupt count allocates
    // nothing.
    return count <= in.remaining() / min_size;
}

bool read_leg(ByteReader& in, size_t airport_count, Leg& leg, std::string& error) {
    if (!in.u32le(leg.from) || !in.u32le(leg.to) || !in.u8(leg.days) || !in.u16le(leg.departure) ||
        !in.u16le(leg.arrival) || !in.u16le(leg.flight_level) || !in.u32le(leg.flight_number) ||
        !in.u8(leg.flags)) {
        error = "leg cut short";
        return false;
    }
    // Indices are checked against the file's own airport table, which is read before any plan.
    if (leg.from >= airport_count || leg.to >= airport_count) {
        error = "leg names an airport that the file does not hold";
    } else if (leg.days == 0 || (leg.days & ~kEveryDay) != 0) {
        error = "leg days out of range";
    } else if (leg.departure >= 1440 || leg.arrival >= 1440) {
        error = "leg time out of range";
    } else if ((leg.flags & ~kKnownLegFlags) != 0) {
        error = "unknown leg flags";
    } else {
        return true;
    }
    return false;
}

}  // namespace

std::string encode_traffic_file(const TrafficFile& file) {
    ByteWriter out;
    out.bytes(kTrafficMagic);
    out.u16le(kTrafficVersion);
    out.u16le(static_cast<std::uint16_t>(file.producer));
    // The header written here is 12 magic bytes plus 2 + 2 + 4 + 3 * 4 = 32, matching
    // kTrafficHeaderSize.
    out.u32le(kTrafficHeaderSize);
    out.u32le(static_cast<std::uint32_t>(file.aircraft.size()));
    out.u32le(static_cast<std::uint32_t>(file.airports.size()));
    out.u32le(static_cast<std::uint32_t>(file.plans.size()));
    for (const Aircraft& a : file.aircraft) {
        out.text(a.id);
        out.u16le(a.cruise_knots);
        out.text(a.title);
    }
    for (const Airport& a : file.airports) {
        out.text(a.code);
        out.i32le(a.latitude);
        out.i32le(a.longitude);
        out.i32le(a.elevation_feet);
    }
    for (const FlightPlan& p : file.plans) {
        out.u32le(p.aircraft);
        out.text(p.registration);
        out.u8(p.percent);
        out.u8(static_cast<std::uint8_t>(p.rules));
        // The 16-bit leg count relies on at most 65535 legs per plan, which add_plan enforces for
        // the plans it builds.
        out.u16le(static_cast<std::uint16_t>(p.legs.size()));
        for (const Leg& leg : p.legs) {
            out.u32le(leg.from);
            out.u32le(leg.to);
            out.u8(leg.days);
            out.u16le(leg.departure);
            out.u16le(leg.arrival);
            out.u16le(leg.flight_level);
            out.u32le(leg.flight_number);
            out.u8(leg.flags);
        }
    }
    return out.take();
}

DecodedTraffic decode_traffic_file(std::string_view bytes) {
    ByteReader in(bytes);
    std::string_view magic;
    if (!in.bytes(kTrafficMagic.size(), magic) || magic != kTrafficMagic) {
        return {std::nullopt, "not a traffic file"};
    }
    std::uint16_t version = 0;
    std::uint16_t producer = 0;
    std::uint32_t header_size = 0;
    std::uint32_t aircraft_count = 0;
    std::uint32_t airport_count = 0;
    std::uint32_t plan_count = 0;
    if (!in.u16le(version)) return failure(in, "header cut short");
    // The version is checked before the rest of the header, so a file of another version is
    // reported by its version rather than by a size or count error.
    if (version != kTrafficVersion) {
        return {std::nullopt, "unsupported version " + std::to_string(version)};
    }
    if (!in.u16le(producer) || !in.u32le(header_size) || !in.u32le(aircraft_count) ||
        !in.u32le(airport_count) || !in.u32le(plan_count)) {
        return failure(in, "header cut short");
    }
    TrafficFile file;
    if (producer != static_cast<std::uint16_t>(Producer::Zandor) &&
        producer != static_cast<std::uint16_t>(Producer::TrafficDatabaseBuilder)) {
        return failure(in, "unknown producer " + std::to_string(producer));
    }
    file.producer = static_cast<Producer>(producer);
    // Header sizes below 32 are refused, as is one that seek cannot reach.
    if (header_size < kTrafficHeaderSize || !in.seek(header_size)) {
        return failure(in, "bad header size " + std::to_string(header_size));
    }

    if (!fits(in, aircraft_count, kMinAircraftSize)) return failure(in, "aircraft count too large");
    file.aircraft.resize(aircraft_count);
    for (Aircraft& a : file.aircraft) {
        if (!read_text(in, a.id) || !in.u16le(a.cruise_knots) || !read_text(in, a.title)) {
            return failure(in, "aircraft cut short");
        }
    }

    if (!fits(in, airport_count, kMinAirportSize)) return failure(in, "airport count too large");
    file.airports.resize(airport_count);
    for (Airport& a : file.airports) {
        if (!read_text(in, a.code) || !in.i32le(a.latitude) || !in.i32le(a.longitude) ||
            !in.i32le(a.elevation_feet)) {
            return failure(in, "airport cut short");
        }
        // Positions beyond 90 or 180 degrees are refused, matching the range parse_coordinate
        // produces.
        if (std::abs(a.latitude) > kMaxLatitude || std::abs(a.longitude) > kMaxLongitude) {
            return failure(in, "airport position out of range");
        }
    }

    if (!fits(in, plan_count, kMinPlanSize)) return failure(in, "flight-plan count too large");
    file.plans.resize(plan_count);
    for (FlightPlan& p : file.plans) {
        std::uint8_t rules = 0;
        std::uint16_t leg_count = 0;
        if (!in.u32le(p.aircraft) || !read_text(in, p.registration) || !in.u8(p.percent) ||
            !in.u8(rules) || !in.u16le(leg_count)) {
            return failure(in, "flight plan cut short");
        }
        // A plan's fields are checked in the order they are stored; the first failing rule names
        // the error.
        if (p.aircraft >= aircraft_count) return failure(in, "plan names an unknown aircraft");
        if (p.percent > 100) return failure(in, "plan percentage above 100");
        if (rules != static_cast<std::uint8_t>(FlightRules::Ifr) &&
            rules != static_cast<std::uint8_t>(FlightRules::Vfr)) {
            return failure(in, "unknown flight rules");
        }
        p.rules = static_cast<FlightRules>(rules);
        if (leg_count == 0) return failure(in, "plan without legs");
        if (!fits(in, leg_count, kLegSize)) return failure(in, "leg count too large");
        p.legs.resize(leg_count);
        for (Leg& leg : p.legs) {
            std::string error;
            if (!read_leg(in, airport_count, leg, error)) return failure(in, error);
        }
    }
    // Trailing bytes are refused, so the counts must account for the whole file.
    if (in.remaining() != 0) return failure(in, "bytes after the last flight plan");
    return {std::move(file), {}};
}

bool write_traffic_file(std::string_view path, const TrafficFile& file) {
    return platform::write_file(path, encode_traffic_file(file));
}

DecodedTraffic read_traffic_file(std::string_view path) {
    auto bytes = platform::read_file(path);
    if (!bytes) return {std::nullopt, "cannot be opened"};
    return decode_traffic_file(*bytes);
}

std::string clock_text(int minutes) {
    char buffer[16];
    // 65 gives "1:05", 1439 gives "23:59".
    std::snprintf(buffer, sizeof buffer, "%d:%02d", minutes / 60, minutes % 60);
    return buffer;
}

namespace {

std::string days_text(std::uint8_t days) {
    // Bit 0 is Monday, so 0x05 lists "Mo We" and 0x7f reads "daily".
    if (days == kEveryDay) return "daily";
    static constexpr const char* kNames[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    std::string out;
    for (int i = 0; i < 7; ++i) {
        if ((days & (1u << i)) == 0) continue;
        if (!out.empty()) out += ' ';
        out += kNames[i];
    }
    return out;
}

std::string degrees_text(std::int32_t millionths, char positive, char negative) {
    char buffer[32];
    // Working in long long lets the magnitude of any int32 be taken; -8543200 with 'W' for
    // negative prints "W8.543200".
    const long long v = millionths;
    const long long a = v < 0 ? -v : v;
    std::snprintf(buffer, sizeof buffer, "%c%lld.%06lld", v < 0 ? negative : positive,
                  a / 1'000'000, a % 1'000'000);
    return buffer;
}

}  // namespace

std::string format_traffic_file(const TrafficFile& file) {
    // A file built in memory has not been checked: an index outside its table shows as "?".
    const auto code = [&](std::uint32_t i) {
        return i < file.airports.size() ? file.airports[i].code : std::string("?");
    };
    const Aircraft unknown{"?", 0, "?"};
    std::string out;
    out += "Traffic file version " + std::to_string(kTrafficVersion) + ", written by ";
    // Any producer other than Zandor is named TrafficDatabaseBuilder; decoding admits only these
    // two.
    out += file.producer == Producer::Zandor ? "zandor" : "TrafficDatabaseBuilder";
    out += "\n\nAircraft: " + std::to_string(file.aircraft.size()) + "\n";
    for (const Aircraft& a : file.aircraft) {
        out += "  " + a.id + "  " + std::to_string(a.cruise_knots) + " kn  \"" + a.title + "\"\n";
    }
    out += "\nAirports: " + std::to_string(file.airports.size()) + "\n";
    for (const Airport& a : file.airports) {
        out += "  " + a.code + "  " + degrees_text(a.latitude, 'N', 'S') + " " +
               degrees_text(a.longitude, 'E', 'W') + "  " + std::to_string(a.elevation_feet) +
               " ft\n";
    }
    out += "\nFlight plans: " + std::to_string(file.plans.size()) + "\n";
    for (const FlightPlan& p : file.plans) {
        // An aircraft index outside the table shows the "?" placeholder instead of reading past
        // the vector.
        const Aircraft& a = p.aircraft < file.aircraft.size() ? file.aircraft[p.aircraft] : unknown;
        out += "  " + a.id + " " + p.registration + "  " + std::to_string(p.percent) + "%  " +
               (p.rules == FlightRules::Ifr ? "IFR" : "VFR") + "  \"" + a.title + "\"\n";
        for (const Leg& leg : p.legs) {
            out += "    " + code(leg.from) + " -> " + code(leg.to) + "  " + days_text(leg.days) +
                   "  dep " + clock_text(leg.departure) + "  arr " + clock_text(leg.arrival);
            // An arrival earlier than the departure lies on the next day, so dep 23:00 arr 0:30 is
            // marked (+1).
            if (leg.arrival < leg.departure) out += " (+1)";
            if ((leg.flags & kArrivalGiven) != 0) out += " given";
            out += "  FL" + std::to_string(leg.flight_level) + "  flight " +
                   std::to_string(leg.flight_number) + "\n";
        }
    }
    return out;
}

}  // namespace compiler
