// Writes scenery files field by field, for tests, benchmarks and the sample simulator: the
// FS2004 layout (header, section table, subsection tables, records areas), the FSX layout (the
// same frame with its own airport and name records), the FS2002 layout
// (header and a chain of data blocks with sub-records) and Scenery.cfg with its areas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scenery_fixture {

// Little-endian values appended to a byte string.
void PutU16(std::string& out, std::uint16_t v);
void PutU32(std::string& out, std::uint32_t v);
void PutU64(std::string& out, std::uint64_t v);
// Overwrites 4 bytes at `at` (for tests that break one field of a valid file).
void PatchU32(std::string& bytes, std::size_t at, std::uint32_t v);
std::uint32_t GetU32(std::string_view bytes, std::size_t at);

// ---- FS2004 layout ----

inline constexpr std::size_t kFs2004HeaderSize = 56;
inline constexpr std::uint32_t kFs2004AirportSection = 3;

// The 27-bit base-38 identifier of a text of up to 5 characters (space, 0-9, A-Z; small letters
// are taken as capitals).
std::uint32_t EncodeIdent(std::string_view identifier);

// The raw fields of an airport record.
struct Fs2004Airport {
    std::uint32_t longitude = 0;  // 0 is 180 W, 3 * 2^28 is 180 E
    std::uint32_t latitude = 0;   // 0 is the north pole, 2^29 the south pole
    std::int32_t elevation_mm = 0;
    std::uint32_t ident_field = 0;  // the base-38 identifier shifted left by 5
};
// The fields of an airport at a position given in degrees and metres.
Fs2004Airport Fs2004AirportAt(std::string_view identifier, double latitude, double longitude,
                              double elevation_m);

// A record: id, length (6 + body), body.
std::string Fs2004Record(std::uint16_t id, std::string_view body);
// An airport record: its 0x38-byte fixed part with the fields above, then `nested` (runway,
// frequency ... records, which the reader skips) inside its length.
std::string Fs2004AirportRecord(const Fs2004Airport& airport, std::string_view nested = {});

struct Fs2004Section {
    std::uint32_t type = kFs2004AirportSection;
    std::uint32_t active = 1;              // must be 1 for the section to be read
    std::vector<std::string> subsections;  // each the bytes of one records area
};

// A whole file: header, section table at 56, then every section's subsection table followed
// by its records areas.
std::string Fs2004File(const std::vector<Fs2004Section>& sections);

// ---- FSX layout ----

inline constexpr std::size_t kFsxHeaderSize = 0x38;
inline constexpr std::uint32_t kFsxAirportSection = 3;
inline constexpr std::uint16_t kFsxAirportRecord = 0x003C;
inline constexpr std::uint16_t kFsxNameRecord = 0x0019;

// The fields of an FSX airport record (and of the longer records of later simulators).
struct FsxAirport {
    std::uint16_t record_id = kFsxAirportRecord;  // 0x003C; 0x0056 and 0x0057 are longer
    std::uint32_t longitude = 0;                  // as in the FS2004 layout
    std::uint32_t latitude = 0;
    std::int32_t elevation_mm = 0;
    std::uint32_t ident_field = 0;  // the base-38 identifier shifted left by 5
    std::string name;               // written as a name record when not empty
};
FsxAirport FsxAirportAt(std::string_view identifier, std::string_view name, double latitude,
                        double longitude, double elevation_m);

// An airport record: the fixed part of its kind (0x38, 0x44 or 0x48 bytes), then the name
// record and `nested` (runways, parking ... which the reader passes over), the name record
// first or, with `name_last`, after `nested`; all inside the record's length.
std::string FsxAirportRecord(const FsxAirport& airport, std::string_view nested = {},
                             bool name_last = false);

struct FsxSection {
    std::uint32_t type = kFsxAirportSection;
    bool wide_entries = false;             // 20-byte subsection entries instead of 16
    std::vector<std::string> subsections;  // each the bytes of one records area
};

// A whole file: header (size 0x38), section table at 0x38, then every section's subsection
// table followed by its records areas.
std::string FsxFile(const std::vector<FsxSection>& sections);

// ---- FS2002 layout ----

inline constexpr std::size_t kFs2002HeaderSize = 168;
inline constexpr std::uint32_t kFs2002AirportBlock = 1;
inline constexpr std::uint32_t kFs2002PositionRecord = 0x00010001;
inline constexpr std::uint32_t kFs2002IdentifierRecord = 0x00010006;

// A sub-record: type, length of the content, content.
std::string Fs2002SubRecord(std::uint32_t type, std::string_view content);
// Position: latitude, longitude and elevation as signed 64-bit units, and 4 unused bytes.
std::string Fs2002Position(std::int64_t latitude, std::int64_t longitude, std::int64_t elevation);
std::string Fs2002PositionAt(double latitude, double longitude, double elevation_m);
// Identifier: up to 4 characters, zero-padded, and 4 unused bytes.
std::string Fs2002Identifier(std::string_view identifier);
// The sub-record of type 0 that ends an airport block.
std::string Fs2002End();
// A block: marker 1, length (8 + content), type, an unused field, content.
std::string Fs2002Block(std::uint32_t type, std::string_view content);
// A whole file: the header (first block at 168), the blocks, and a zero marker after them.
std::string Fs2002File(const std::vector<std::string>& blocks);

// ---- Scenery.cfg ----

struct SceneryArea {
    unsigned number = 1;  // the section is "Area.%03u"
    std::string local;    // the "Local" value, '\' separated, relative to the simulator folder
    std::string title;
    bool active = true;
};
// The [General] section's title names the simulator's scenery ("FS9 World Scenery").
std::string SceneryCfg(const std::vector<SceneryArea>& areas,
                       std::string_view title = "FS9 World Scenery");

// ---- A synthetic FS2004 scenery ----

struct SyntheticScenery {
    unsigned areas = 120;
    unsigned files = 16000;
    unsigned airports = 24000;  // distinct identifiers, spread over the files
    unsigned overrides = 1200;  // further records that repeat an identifier of an earlier area
    std::size_t filler_bytes = 2048;  // non-airport records per file
};

// Writes Scenery.cfg and the areas' *.bgl files below the simulator folder (which exists);
// returns the paths of the files written, in the order written.
std::vector<std::string> WriteSyntheticFs2004Scenery(std::string_view simulator_folder,
                                                     const SyntheticScenery& scenery);

// The same in the FSX layout, every airport with a name record; Scenery.cfg in the simulator
// folder, as some FSX installs keep it.
std::vector<std::string> WriteSyntheticFsxScenery(std::string_view simulator_folder,
                                                  const SyntheticScenery& scenery);

// The identifier the synthetic scenery gives airport n: four or five capitals and digits.
std::string SyntheticIdentifier(unsigned n);

}  // namespace scenery_fixture
