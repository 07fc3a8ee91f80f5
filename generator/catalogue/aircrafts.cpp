#include "generator/catalogue/aircrafts.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace generator {

namespace {

constexpr std::string_view kSim = "SIM";
constexpr std::string_view kTitle = "TITLE";
constexpr std::string_view kCruiseSpeed = "CRUISE_SPEED";
constexpr std::string_view kParkingTypes = "ATC_PARKING_TYPES";
constexpr std::string_view kFltsimHeader = "[FLTSIM.";
constexpr std::string_view kHeader = "[";
constexpr std::string_view kDefaultParking = "RAMP";
constexpr std::size_t kMaxFs2004Titles = 201;
// The most an aircraft.cfg or a flight-model file holds (real ones stay below 100 KB); anything
// larger, like anything that is not a regular file, is skipped as unreadable.
constexpr std::uint64_t kMaxConfigSize = std::uint64_t{4} << 20;
constexpr std::uint64_t kMaxFlightModelSize = std::uint64_t{16} << 20;

// Keys are found by a prefix test on the upper-cased line; nothing after the prefix counts.
bool has_key(std::string_view line, std::string_view key) {
    if (line.size() < key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (platform::ascii_upper(line[i]) != key[i]) return false;
    }
    return true;
}

// The text after the first "=" (the whole line without one), tabs removed, blanks stripped.
std::string value_of(std::string_view line) {
    const std::size_t eq = line.find('=');
    const std::string_view rest = eq == std::string_view::npos ? line : line.substr(eq + 1);
    std::string value;
    value.reserve(rest.size());
    for (const char c : rest) {
        if (c != '\t') value += c;
    }
    return std::string(platform::trim_blanks(value));
}

bool has_quote(std::string_view s) {
    return s.find('"') != std::string_view::npos;
}

// The working lines of aircraft.cfg. Add-on files mix CR LF and lone LF line ends, and the
// simulator reads both, so a lone LF ends a line here too.
std::optional<std::vector<std::string>> read_config(const std::string& path) {
    auto lines = platform::read_lines(path, platform::LineBreaks::CrOrLf, kMaxConfigSize);
    if (!lines) return std::nullopt;
    // Only blanks are stripped: a line that begins with a tab keeps it and matches no key.
    for (auto& line : *lines) line = std::string(platform::trim_blanks(line));
    return lines;
}

// The name of the flight-model file: the first SIM line's value without double quotes.
std::optional<std::string> flight_model_name(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        if (!has_key(line, kSim)) continue;
        std::string name;
        for (const char c : value_of(line)) {
            if (c != '"') name += c;
        }
        return std::string(platform::trim_blanks(name));
    }
    return std::nullopt;
}

// The last CRUISE_SPEED line's value, 0 without one; nothing when any value is out of range.
std::optional<int> cruise_speed(const std::vector<std::string>& lines) {
    int speed = 0;
    for (const auto& line : lines) {
        if (!has_key(line, kCruiseSpeed)) continue;
        const auto value = cruise_speed_value(value_of(line));
        if (!value) return std::nullopt;
        speed = *value;
    }
    return speed;
}

// One line per FLTSIM section, in file order, wherever the sections stand: AI packages often
// put most liveries after the flight-model sections. A double-quoted title or parking list
// abandons the rest of the aircraft; lines already written stay.
void append_fsx_lines(const std::vector<std::string>& lines, const std::string& speed,
                      platform::AtomicFile& out, std::size_t& written) {
    const std::size_t n = lines.size();
    std::size_t header = 0;
    while (header < n && !has_key(lines[header], kFltsimHeader)) ++header;
    while (header < n) {
        // A header on the last line has no first line to read: the aircraft ends without one.
        std::size_t i = header + 1;
        if (i == n) return;
        std::optional<std::string> title;
        std::string parking(kDefaultParking);
        bool at_header = false;
        for (; i < n; ++i) {
            const std::string& line = lines[i];
            if (has_key(line, kTitle)) {
                std::string value = value_of(line);
                if (has_quote(value)) return;
                title = std::move(value);
            } else if (has_key(line, kParkingTypes)) {
                std::string value = value_of(line);
                if (has_quote(value)) return;
                parking = std::move(value);
            } else if (has_key(line, kHeader)) {
                at_header = true;
                break;
            }
        }
        // A section without a title takes none from another section: it gives no line.
        if (title) {
            out.line(*title + "," + speed + "," + parking);
            ++written;
        }
        if (!at_header) return;
        header = i;
        while (header < n && !has_key(lines[header], kFltsimHeader)) ++header;
    }
}

// One line per TITLE line; quoted titles are dropped, and an aircraft with more titles than the
// limit gives none.
void append_fs2004_lines(const std::vector<std::string>& lines, const std::string& speed,
                         platform::AtomicFile& out, std::size_t& written) {
    std::vector<std::string> titles;
    for (const auto& line : lines) {
        if (!has_key(line, kTitle)) continue;
        std::string value = value_of(line);
        if (has_quote(value)) continue;
        if (titles.size() == kMaxFs2004Titles) return;
        titles.push_back(std::move(value));
    }
    for (const auto& title : titles) out.line(title + "," + speed);
    written += titles.size();
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::optional<std::int16_t> cruise_speed_value(std::string_view value) {
    const auto number = platform::read_leading_number(value);
    if (!number) return 0;
    // Decimal order of the leading significant digit: the value lies in [10^(order-1), 10^order).
    long long order = 0;
    bool significant = false;
    bool point = false;
    for (const char c : number->significand) {
        if (c == '.') {
            point = true;
            continue;
        }
        if (c != '0') significant = true;
        if (!point && significant) ++order;
        if (point && !significant) --order;
    }
    if (!significant) return 0;  // zero

    long long exponent = 0;
    for (const char c : number->exponent) {
        // Saturates far beyond any order that could matter below.
        if (exponent < 1'000'000) exponent = exponent * 10 + (c - '0');
    }
    order += number->exponent_negative ? -exponent : exponent;
    // Below 0.1 the number rounds to 0; from 100000 on it is out of range. Between the two, the
    // double parse neither overflows nor underflows.
    if (order < 0) return 0;
    if (order > 5) return std::nullopt;

    const std::string text = number->text();
    double x = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
    if (ec != std::errc() || end != text.data() + text.size()) return 0;

    // Halves go to the even neighbour.
    double r = std::floor(x);
    const double fraction = x - r;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

bool passes_flight_model_test(std::string_view air_path) {
    std::unique_ptr<std::FILE, FileCloser> file(
        platform::open_regular_stream(air_path, kMaxFlightModelSize));
    if (!file) return false;

    constexpr std::string_view kSim1 = "SIM1";
    std::size_t matched = 0;  // characters of "SIM1" matched so far
    bool sim1_found = false;
    long long first5 = -1;       // first byte 5 of the file, for a file without "SIM1"
    int byte_after_first5 = -1;  // the byte eight on from it
    long long f = -1;            // first byte 5 after "SIM1"
    int byte7 = -1;              // the byte tested when there is no byte 5 to go from

    long long pos = 0;
    unsigned char chunk[16384];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        for (std::size_t k = 0; k < got; ++k, ++pos) {
            const int b = chunk[k];
            if (pos == 7) byte7 = b;
            if (!sim1_found) {
                if (first5 < 0 && b == 5) {
                    first5 = pos;
                } else if (first5 >= 0 && pos == first5 + 8) {
                    byte_after_first5 = b;
                }
                // "SIM1" has no repeated character, so a failed match can only restart at 'S'.
                const char c = platform::ascii_upper(static_cast<char>(b));
                if (c == kSim1[matched]) {
                    if (++matched == kSim1.size()) sim1_found = true;
                } else {
                    matched = c == kSim1[0] ? 1 : 0;
                }
            } else if (f < 0) {
                if (b == 5) f = pos;
            } else if (pos == f + 8) {
                return b == 2;
            }
        }
    }
    if (std::ferror(file.get()) != 0) return false;
    if (sim1_found) return f < 0 && byte7 == 2;
    return first5 >= 0 ? byte_after_first5 == 2 : byte7 == 2;
}

CatalogueScan scan_aircraft_folder(const Edition& edition, std::string_view aircraft_folder,
                                   std::string_view catalogue_path) {
    auto out = platform::AtomicFile::create(catalogue_path);
    if (!out) return {CatalogueError::NotWritten, 0};

    std::size_t written = 0;
    for (const auto& entry : platform::list_directory(aircraft_folder)) {
        if (!entry.is_directory) continue;
        const std::string folder = platform::join_path(aircraft_folder, entry.name);
        const std::string config_path = platform::join_path(folder, "aircraft.cfg");
        if (!platform::path_exists(config_path)) continue;
        // The file is read once and its lines serve every pass over it.
        const auto lines = read_config(config_path);
        if (!lines) continue;
        const auto model = flight_model_name(*lines);
        if (!model) continue;
        if (!passes_flight_model_test(platform::join_path(folder, *model + ".air"))) continue;
        const auto speed = cruise_speed(*lines);
        if (!speed) continue;
        const std::string speed_text = std::to_string(*speed);
        if (edition.is_fsx()) {
            append_fsx_lines(*lines, speed_text, *out, written);
        } else {
            append_fs2004_lines(*lines, speed_text, *out, written);
        }
    }
    if (!out->commit()) return {CatalogueError::NotWritten, 0};
    return {CatalogueError::None, written};
}

TrafficListing list_traffic_files(std::string_view folder) {
    constexpr std::string_view kPrefix = "TRAFFIC";
    constexpr std::string_view kActive = ".BGL";
    constexpr std::string_view kInactive = ".BGL.BAK";
    const auto ends_with = [](std::string_view name, std::string_view suffix) {
        return name.size() >= suffix.size() &&
               platform::equals_ignore_case(name.substr(name.size() - suffix.size()), suffix);
    };

    TrafficListing listing;
    // Only the name is tested: a folder so named is listed like a file.
    for (auto& entry : platform::list_directory(folder)) {
        const std::string_view name = entry.name;
        const bool active = ends_with(name, kActive);
        if (name.size() < kPrefix.size() ||
            !platform::equals_ignore_case(name.substr(0, kPrefix.size()), kPrefix) ||
            (!active && !ends_with(name, kInactive)))
            continue;
        if (listing.bgl_files.size() == kBglFileSlots) {
            ++listing.not_listed;
            continue;
        }
        // The two cuts differ for names with a further point: Traffic_A.B.bgl shows as
        // Traffic_A.B, Traffic_A.B.bgl.bak as Traffic_A.
        std::string shown = active ? std::string(name.substr(0, name.size() - kActive.size()))
                                   : std::string(name.substr(0, name.find('.')));
        listing.bgl_files.push_back({std::move(entry.name), std::move(shown), active});
    }
    return listing;
}

}  // namespace generator
