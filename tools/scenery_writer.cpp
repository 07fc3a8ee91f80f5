/*
 * Builds scenery files byte by byte in three binary layouts plus a Scenery.cfg text, and writes a
 * whole synthetic scenery tree to disk. Small helpers append or overwrite little-endian integers
 * in a std::string. Record builders wrap a body in a 6-byte id-and-length header and nest records
 * inside one another. The file builders first reserve zeroed tables, then append each records
 * area, then patch the tables with absolute offsets and sizes that are known only after appending.
 * Of all these functions, only the synthetic writer touches the file system, through the platform
 * helpers.
 */
#include "tools/scenery_writer.h"

#include <cmath>
#include <cstdio>

#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace scenery_fixture {

// Bytes go out least significant first: 0x1234 appends 0x34 then 0x12.
void PutU16(std::string& out, std::uint16_t v) {
    for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Uses std::string::at, so all four bytes must already exist, or std::out_of_range is thrown. The
// file builders append zeros before patching for this reason.
void PatchU32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Reassembles a little-endian value; string_view::at throws std::out_of_range past the end. The
// unsigned char cast keeps bytes of 0x80 and above from sign-extending.
std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(at + i))) << (8 * i);
    }
    return v;
}

// ---- FS2004 ----

std::uint32_t EncodeIdent(std::string_view identifier) {
    // Reads the first five characters as base-38 digits, most significant first. Any character
    // other than space, digits and letters counts as 0. Example: "A1" gives 12 * 38 + 3 = 459. The
    // largest value, 38^5 - 1 = 79235166, stays below 2^27, so the later shift by 5 fits in 32
    // bits.
    std::uint32_t value = 0;
    for (char c : identifier.substr(0, 5)) {
        std::uint32_t digit = 0;
        if (c == ' ') {
            digit = 1;
        } else if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0') + 2;
        } else if (c >= 'A' && c <= 'Z') {
            digit = static_cast<std::uint32_t>(c - 'A') + 12;
        } else if (c >= 'a' && c <= 'z') {
            digit = static_cast<std::uint32_t>(c - 'a') + 12;
        }
        value = value * 38 + digit;
    }
    return value;
}

Fs2004Airport Fs2004AirportAt(std::string_view identifier, double latitude, double longitude,
                              double elevation_m) {
    Fs2004Airport a;
    // Scales so that 90 N maps to 0, the equator to 2^28 and 90 S to 2^29. Longitude 0 maps to 180
    // * 805306368 / 360 = 402653184, halfway across the range.
    a.latitude = static_cast<std::uint32_t>(std::llround((90.0 - latitude) * 268435456.0 / 90.0));
    a.longitude =
        static_cast<std::uint32_t>(std::llround((longitude + 180.0) * 805306368.0 / 360.0));
    a.elevation_mm = static_cast<std::int32_t>(std::lround(elevation_m * 1000.0));
    // Places the identifier above the low 5 bits, which stay zero.
    a.ident_field = EncodeIdent(identifier) << 5;
    return a;
}

std::string Fs2004Record(std::uint16_t id, std::string_view body) {
    std::string out;
    PutU16(out, id);                                           // record id
    // The length counts the 2-byte id and the 4-byte length itself. A 122-byte body therefore
    // gives a 128-byte record.
    PutU32(out, static_cast<std::uint32_t>(6 + body.size()));  // length with this header
    out.append(body);
    return out;
}

std::string Fs2004AirportRecord(const Fs2004Airport& airport, std::string_view nested) {
    std::string body;
    // Offsets in these comments count from the record start, after the 6-byte header. The fields
    // below add up to a fixed part of 0x38 bytes, so `nested` begins at offset 0x38.
    PutU32(body, 0);                  // 0x06: counts of nested records (not read)
    PutU16(body, 0);                  // 0x0A
    PutU32(body, airport.longitude);  // 0x0C
    PutU32(body, airport.latitude);   // 0x10
    PutU32(body, static_cast<std::uint32_t>(airport.elevation_mm));  // 0x14
    body.append(0x28 - 0x18, '\0');     // 0x18: tower position, variation (not read)
    PutU32(body, airport.ident_field);  // 0x28
    body.append(0x38 - 0x2C, '\0');     // 0x2C: region, fuel (not read)
    body.append(nested);
    return Fs2004Record(3, body);
}

std::string Fs2004File(const std::vector<Fs2004Section>& sections) {
    std::string out;
    PutU32(out, 0x19920201);  // 0x00 magic
    PutU32(out, 0x38);        // 0x04 header length
    // Pads from 8 bytes to offset 0x14. The later append pads to kFs2004HeaderSize, so the section
    // table starts at 56.
    out.append(0x14 - 8, '\0');
    PutU32(out, static_cast<std::uint32_t>(sections.size()));  // 0x14 section count
    out.append(kFs2004HeaderSize - out.size(), '\0');

    const std::size_t table = out.size();
    // The section table is reserved as zeros so that PatchU32 can fill each 20-byte entry after
    // its subsection table and areas have been appended and their offsets are known. Example: with
    // one section holding one subsection, the table sits at 56, the subsection table at 76 and the
    // records area at 92.
    out.append(sections.size() * 20, '\0');
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Fs2004Section& s = sections[i];
        const std::size_t entry = table + 20 * i;
        const std::size_t sub_table = out.size();
        // Each section's 16-byte subsection entries are reserved just before its records areas, so
        // every entry points forward in the file.
        out.append(s.subsections.size() * 16, '\0');
        std::size_t total = 0;
        for (std::size_t j = 0; j < s.subsections.size(); ++j) {
            const std::size_t area = out.size();
            const std::size_t sub = sub_table + 16 * j;
            PatchU32(out, sub, 0);                                     // 0: not read
            PatchU32(out, sub + 4, 0);                                 // 4: not read
            PatchU32(out, sub + 8, static_cast<std::uint32_t>(area));  // 8: records offset
            PatchU32(out, sub + 12, static_cast<std::uint32_t>(s.subsections[j].size()));
            out.append(s.subsections[j]);
            total += s.subsections[j].size();
        }
        PatchU32(out, entry, s.type);        // 0: type
        PatchU32(out, entry + 4, s.active);  // 4: must be 1
        PatchU32(out, entry + 8, static_cast<std::uint32_t>(s.subsections.size()));
        PatchU32(out, entry + 12, static_cast<std::uint32_t>(sub_table));  // 12: table offset
        // Holds the total of all records-area sizes of the section, not the size of its subsection
        // table.
        PatchU32(out, entry + 16, static_cast<std::uint32_t>(total));      // 16: not read
    }
    return out;
}

// ---- FSX ----

FsxAirport FsxAirportAt(std::string_view identifier, std::string_view name, double latitude,
                        double longitude, double elevation_m) {
    // Reuses the FS2004 conversions, so coordinates, elevation and identifier are encoded the same
    // way in both layouts.
    const Fs2004Airport fields = Fs2004AirportAt(identifier, latitude, longitude, elevation_m);
    FsxAirport a;
    a.longitude = fields.longitude;
    a.latitude = fields.latitude;
    a.elevation_mm = fields.elevation_mm;
    a.ident_field = fields.ident_field;
    a.name = std::string(name);
    return a;
}

std::string FsxAirportRecord(const FsxAirport& airport, std::string_view nested, bool name_last) {
    // The fixed part depends on the record id: 0x44 for 0x0056, 0x48 for 0x0057, and 0x38 for any
    // other id.
    std::size_t fixed = 0x38;
    if (airport.record_id == 0x0056) fixed = 0x44;
    if (airport.record_id == 0x0057) fixed = 0x48;
    std::string body;
    // The unread fields are filled with non-zero bytes here, where the FS2004 writer uses zeros.
    PutU32(body, 0x01020304);         // 0x06: counts of nested records (not read)
    PutU16(body, 0);                  // 0x0A
    PutU32(body, airport.longitude);  // 0x0C
    PutU32(body, airport.latitude);   // 0x10
    PutU32(body, static_cast<std::uint32_t>(airport.elevation_mm));  // 0x14
    body.append(0x28 - 0x18, '\x7F');              // 0x18: tower position, variation (not read)
    PutU32(body, airport.ident_field);             // 0x28
    // After the identifier, the body holds 38 bytes. Padding then brings the record to `fixed`: 12
    // bytes for 0x38, 24 for 0x44 and 28 for 0x48.
    body.append(fixed - 6 - body.size(), '\x01');  // 0x2C: region, fuel, flags (not read)
    std::string name;
    if (!airport.name.empty()) {
        // The name is zero-padded to a multiple of 4 bytes, at least one zero.
        std::string text = airport.name;
        // Example: "Abcde" (5 bytes) becomes 8 bytes; "Abcd" (4 bytes) also becomes 8, keeping at
        // least one terminating zero.
        text.resize((text.size() / 4 + 1) * 4, '\0');
        name = Fs2004Record(kFsxNameRecord, text);
    }
    // An empty name adds no name record. The order of the name and `nested` only changes their
    // position inside the same record length.
    body += name_last ? std::string(nested) + name : name + std::string(nested);
    return Fs2004Record(airport.record_id, body);
}

std::string FsxFile(const std::vector<FsxSection>& sections) {
    std::string out;
    PutU32(out, 0x19920201);                                   // 0x00 magic
    PutU32(out, 0x38);                                         // 0x04 header size
    PutU64(out, 0x01D0000012345678ULL);                        // 0x08 creation time (not read)
    PutU32(out, 0x08051803);                                   // 0x10 second magic (not read)
    PutU32(out, static_cast<std::uint32_t>(sections.size()));  // 0x14 section count
    out.append(kFsxHeaderSize - out.size(), '\0');             // 0x18 area bounds (not read)

    const std::size_t table = out.size();
    out.append(sections.size() * 20, '\0');
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const FsxSection& s = sections[i];
        const std::size_t entry = table + 20 * i;
        // Wide entries hold a second area identifier at +4. The last three fields are addressed
        // from the end, so they land at 4, 8 and 12 in a 16-byte entry and at 8, 12 and 16 in a
        // 20-byte entry.
        const std::size_t entry_size = s.wide_entries ? 20 : 16;
        const std::size_t sub_table = out.size();
        out.append(s.subsections.size() * entry_size, '\0');
        for (std::size_t j = 0; j < s.subsections.size(); ++j) {
            const std::size_t area = out.size();
            const std::size_t sub = sub_table + entry_size * j;
            PatchU32(out, sub, 0x0ABCDEF0);  // area identifier(s) (not read)
            if (s.wide_entries) PatchU32(out, sub + 4, 0x0ABCDEF1);
            PatchU32(out, sub + entry_size - 12, 0);  // record count (not read, not counted)
            PatchU32(out, sub + entry_size - 8, static_cast<std::uint32_t>(area));
            PatchU32(out, sub + entry_size - 4,
                     static_cast<std::uint32_t>(s.subsections[j].size()));
            out.append(s.subsections[j]);
        }
        PatchU32(out, entry, s.type);                            // 0: type
        // Marks the entry width: 0x10001 for 20-byte entries, 1 for 16-byte entries.
        PatchU32(out, entry + 4, s.wide_entries ? 0x10001 : 1);  // 4: entry size flag
        PatchU32(out, entry + 8, static_cast<std::uint32_t>(s.subsections.size()));
        PatchU32(out, entry + 12, static_cast<std::uint32_t>(sub_table));
        // Unlike the FS2004 layout, this entry field holds the subsection table's byte size, not
        // the sum of the areas.
        PatchU32(out, entry + 16, static_cast<std::uint32_t>(s.subsections.size() * entry_size));
    }
    return out;
}

// ---- FS2002 ----

std::string Fs2002SubRecord(std::uint32_t type, std::string_view content) {
    std::string out;
    PutU32(out, type);                                        // sub-record type
    // The length excludes the 8-byte type-and-length header. Fs2002End therefore is 8 bytes with
    // length 0.
    PutU32(out, static_cast<std::uint32_t>(content.size()));  // length of the content
    out.append(content);
    return out;
}

// Values are written as their two's-complement bit pattern, so negative coordinates survive the
// unsigned cast.
std::string Fs2002Position(std::int64_t latitude, std::int64_t longitude, std::int64_t elevation) {
    std::string content;
    PutU64(content, static_cast<std::uint64_t>(latitude));   // 0: latitude
    PutU64(content, static_cast<std::uint64_t>(longitude));  // 8: longitude
    PutU64(content, static_cast<std::uint64_t>(elevation));  // 16: elevation, metres * 2^32
    PutU32(content, 0);                                      // 24: not used
    return Fs2002SubRecord(kFs2002PositionRecord, content);
}

std::string Fs2002PositionAt(double latitude, double longitude, double elevation_m) {
    // Each value is rounded to the nearest unit. Elevation is metres times 2^32, so 5 m becomes
    // 21474836480.
    return Fs2002Position(std::llround(latitude / 2.0951091487837895e-15),
                          std::llround(longitude / 1.951563910473908e-17),
                          std::llround(elevation_m * 4294967296.0));
}

std::string Fs2002Identifier(std::string_view identifier) {
    // Longer identifiers are cut: "KSEAX" keeps "KSEA", and "AB" becomes "AB" plus two zero bytes.
    std::string content(identifier.substr(0, 4));  // 0: up to 4 characters, zero-padded
    content.resize(4, '\0');
    PutU32(content, 0);  // 4: not used
    return Fs2002SubRecord(kFs2002IdentifierRecord, content);
}

std::string Fs2002End() {
    return Fs2002SubRecord(0, {});
}

std::string Fs2002Block(std::uint32_t type, std::string_view content) {
    std::string out;
    PutU32(out, 1);                                               // marker
    // The length counts the type and unused fields plus the content. A block with 20 bytes of
    // content thus stores 28 and occupies 36 bytes in all.
    PutU32(out, static_cast<std::uint32_t>(8 + content.size()));  // length after these 8 bytes
    PutU32(out, type);                                            // block type
    PutU32(out, 0);                                               // not used
    out.append(content);
    return out;
}

std::string Fs2002File(const std::vector<std::string>& blocks) {
    // The header starts as 168 zero bytes, and only the fields below are set. The patch at 0xA4
    // ends exactly at byte 168.
    std::string out(kFs2002HeaderSize, '\0');
    out[0] = 1;                                                          // 0x00: 16-bit 1
    PatchU32(out, 0x76, 0x87654321);                                     // 0x76: marker
    PatchU32(out, 0x90, 1);                                              // 0x90: 1
    PatchU32(out, 0x9C, 1);                                              // 0x9C: not 0
    PatchU32(out, 0xA4, static_cast<std::uint32_t>(kFs2002HeaderSize));  // 0xA4: first block
    // Blocks follow one another with no padding, starting at offset 168.
    for (const auto& b : blocks) out.append(b);
    PutU64(out, 0);  // a marker that is not 1 ends the chain
    return out;
}

// ---- Scenery.cfg ----

std::string SceneryCfg(const std::vector<SceneryArea>& areas, std::string_view title) {
    // Lines end in CR LF, and each area section is preceded by a blank line.
    std::string out = "[General]\r\nTitle=" + std::string(title) + "\r\nClean_on_Exit=TRUE\r\n";
    for (const auto& a : areas) {
        char section[32];
        // %03u pads to at least three digits: 7 gives "Area.007", while 1234 gives "Area.1234".
        std::snprintf(section, sizeof section, "\r\n[Area.%03u]\r\n", a.number);
        out += section;
        // An empty title falls back to the Local path, and the layer always equals the area
        // number.
        out += "Title=" + (a.title.empty() ? a.local : a.title) + "\r\n";
        out += "Local=" + a.local + "\r\n";
        out += "Layer=" + std::to_string(a.number) + "\r\n";
        out += std::string("Active=") + (a.active ? "TRUE" : "FALSE") + "\r\n";
        out += "Required=FALSE\r\n";
    }
    return out;
}

// ---- Synthetic scenery ----

std::string SyntheticIdentifier(unsigned n) {
    // The first character is n % 26. The next three are base-36 digits of n / 26, least
    // significant first. Example: n = 27 gives 'B', then v = 1 gives 'B', 'A', 'A', so the result
    // is "BBAA". Four characters cover n below 26 * 36^3 = 1213056.
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // A letter first, as in real codes, then n / 26 in base 36; a fifth character only when
    // four do not suffice.
    std::string id(1, static_cast<char>('A' + n % 26));
    unsigned v = n / 26;
    for (int i = 0; i < 3; ++i) {
        id.push_back(kDigits[v % 36]);
        v /= 36;
    }
    if (v > 0) id.push_back(kDigits[v % 36]);
    return id;
}

namespace {

// Appends 128-byte records (6 header bytes plus a 122-byte body) while the next one still fits.
// 2048 bytes gives 16 records, 200 bytes gives one, and less than 128 gives an empty string.
std::string filler_records(std::size_t bytes) {
    std::string out;
    const std::string body(122, '\x5A');
    while (out.size() + 128 <= bytes) out += Fs2004Record(0x0021, body);
    return out;
}

}  // namespace

namespace {

// Selects which record and file builders the shared synthetic writer uses.
enum class SyntheticLayout : std::uint8_t { Fs2004, Fsx };

std::string synthetic_airport(SyntheticLayout layout, unsigned n, double lat, double lon,
                              double elevation_m, std::string_view nested) {
    // Only the FSX layout gets a name, "Airport " followed by the identifier.
    const std::string id = SyntheticIdentifier(n);
    if (layout == SyntheticLayout::Fs2004) {
        return Fs2004AirportRecord(Fs2004AirportAt(id, lat, lon, elevation_m), nested);
    }
    return FsxAirportRecord(FsxAirportAt(id, "Airport " + id, lat, lon, elevation_m), nested);
}

std::vector<std::string> write_synthetic_scenery(std::string_view simulator_folder,
                                                 const SyntheticScenery& s,
                                                 SyntheticLayout layout) {
    // Airport n lies in file n % files; override k repeats airport k * 7 in the file half the
    // scenery away, so the merge finds it again.
    std::vector<std::vector<std::string>> airports(s.files);
    for (unsigned n = 0; n < s.airports; ++n) {
        // The unsigned products wrap modulo 2^32, which spreads airports pseudo-randomly over
        // latitudes from -60 up to 60 and longitudes from -179 up to 179. Elevation cycles through
        // 0 to 2999 m.
        const double lat = -60.0 + 120.0 * ((n * 7919U) % 100000U) / 100000.0;
        const double lon = -179.0 + 358.0 * ((n * 104729U) % 100000U) / 100000.0;
        airports[n % s.files].push_back(
            synthetic_airport(layout, n, lat, lon, (n % 3000) * 1.0,
                              Fs2004Record(0x0004, std::string(40, '\x11'))));  // a runway
    }
    // The s.airports > 0 guard keeps the modulo below from dividing by zero. Example with 16000
    // files and k = 1: airport 7 lives in file 7, and its override goes to file 8007.
    for (unsigned k = 0; k < s.overrides && s.airports > 0; ++k) {
        const unsigned n = (k * 7U) % s.airports;
        const unsigned file = (n % s.files + s.files / 2) % s.files;
        airports[file].push_back(synthetic_airport(layout, n, 10.0, 20.0, 5.0, {}));
    }

    std::vector<SceneryArea> areas;
    // Areas are numbered from 1, and their local paths look like "Scenery\Region001".
    for (unsigned a = 1; a <= s.areas; ++a) {
        char local[32];
        std::snprintf(local, sizeof local, "Scenery\\Region%03u", a);
        areas.push_back({a, local, {}, true});
    }
    // Scenery.cfg is written with the default title for both layouts.
    const std::string root = platform::with_trailing_separator(std::string(simulator_folder));
    platform::write_file(root + "Scenery.cfg", SceneryCfg(areas));

    std::vector<std::string> paths;
    paths.reserve(s.files);
    const std::string filler = filler_records(s.filler_bytes);
    for (unsigned f = 0; f < s.files; ++f) {
        // Files fill areas in order. With 120 areas and 16000 files, files 0 to 133 fall in the
        // first area and file 134 starts the second.
        const unsigned area = f * s.areas / s.files;
        const std::string folder =
            root + platform::native_separators(areas[area].local) + "/scenery/";
        // Directories are created only at the first file of each area, which is enough because
        // consecutive files share an area.
        if (f == 0 || area != (f - 1) * s.areas / s.files) platform::make_directories(folder);
        std::string area_bytes;
        for (const auto& r : airports[f]) area_bytes += r;
        std::string bytes;
        if (layout == SyntheticLayout::Fs2004) {
            std::vector<Fs2004Section> sections;
            // Every file starts with a filler section. An airport section is added only for files
            // that received airports.
            sections.push_back({0x65, 1, {filler}});  // terrain-like data, skipped
            if (!airports[f].empty()) sections.push_back({kFs2004AirportSection, 1, {area_bytes}});
            bytes = Fs2004File(sections);
        } else {
            std::vector<FsxSection> sections;
            sections.push_back({0x65, false, {filler}});
            if (!airports[f].empty()) sections.push_back({kFsxAirportSection, false, {area_bytes}});
            bytes = FsxFile(sections);
        }
        char name[32];
        // Example: file 42 is written as AP00042.bgl in its area's scenery folder.
        std::snprintf(name, sizeof name, "AP%05u.bgl", f);
        paths.push_back(folder + name);
        platform::write_file(paths.back(), bytes);
    }
    return paths;
}

}  // namespace

std::vector<std::string> WriteSyntheticFs2004Scenery(std::string_view simulator_folder,
                                                     const SyntheticScenery& scenery) {
    // The FS2004 entry point for the shared writer.
    return write_synthetic_scenery(simulator_folder, scenery, SyntheticLayout::Fs2004);
}

std::vector<std::string> WriteSyntheticFsxScenery(std::string_view simulator_folder,
                                                  const SyntheticScenery& scenery) {
    // The FSX entry point for the shared writer, with named airports and 16-byte subsection
    // entries.
    return write_synthetic_scenery(simulator_folder, scenery, SyntheticLayout::Fsx);
}

}  // namespace scenery_fixture
