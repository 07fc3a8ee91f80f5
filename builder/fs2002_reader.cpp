/*
 * Finds the airports of an FS2002-layout file. The header is checked first and gives the offset of
 * the first data block. ReadFs2002Airports then follows the chain of blocks, and ReadAirportBlock
 * walks each airport block's sub-records to fill one table entry. Every block and every sub-record
 * costs one of the file's steps, and both walks draw on the same budget, so a chain that loops
 * stops once the steps run out. Positions are converted from fixed-point integers to degrees and
 * minutes, and elevation to whole metres.
 */
#include "builder/fs2002_reader.h"

#include <span>
#include <string>

#include "builder/coordinates.h"

namespace quarnel {

namespace {

using platform::ByteReader;

constexpr std::uint32_t kHeaderMarker = 0x87654321;
constexpr std::uint32_t kAirportBlock = 1;
constexpr std::uint32_t kEndOfBlock = 0;
constexpr std::uint32_t kPositionRecord = 0x00010001;
constexpr std::uint32_t kIdentifierRecord = 0x00010006;
constexpr std::size_t kBlockHeaderSize = 16;
constexpr std::size_t kSubRecordHeaderSize = 8;
constexpr std::size_t kPositionSize = 28;
constexpr std::size_t kIdentifierSize = 8;

// Latitude units: 90 / (10001750 * 2^32) degrees; longitude units: 360 / 2^64 degrees.
constexpr double kLatitudeFactor = 2.0951091487837895e-15;
constexpr double kLongitudeFactor = 1.951563910473908e-17;
// Elevation has 32 fraction bits: a raw 0x0000000A80000000 is 10.5 m, which RoundElevation turns
// into 11.
constexpr double kElevationUnitsPerMetre = 4294967296.0;

// Reads the header field at a byte offset, or 0 when the field would run past the 168 bytes, so a
// test for a non-zero value then fails.
std::uint32_t HeaderU32(const Fs2002Header& header, std::size_t offset) {
    ByteReader r(header);
    std::uint32_t value = 0;
    return r.seek(offset) && r.u32le(value) ? value : 0;
}

// Walks the sub-records of the airport block whose sub-records start at `pos`; adds the entry
// once both the position and the identifier have been seen.
bool ReadAirportBlock(SceneryFile& file, std::uint64_t pos, AirportTable& table) {
    std::string identifier;
    std::int64_t latitude = 0;
    std::int64_t longitude = 0;
    std::int64_t elevation = 0;
    bool have_identifier = false;
    bool have_position = false;
    while (file.TakeStep()) {
        auto head = file.ReadExact(pos, kSubRecordHeaderSize);
        std::uint32_t type = 0;
        std::uint32_t length = 0;
        // A block that the file cuts off before its end record yields nothing more.
        if (!head || !head->u32le(type) || !head->u32le(length)) return false;
        const std::uint64_t content = pos + kSubRecordHeaderSize;
        if (type == kEndOfBlock) return false;
        if (type == kIdentifierRecord) {
            auto r = file.ReadExact(content, kIdentifierSize);
            std::span<const std::byte> text;
            // Only the first 4 of the 8 bytes read make up the identifier, and it stops at its
            // first zero byte; a 4-letter code uses all four.
            if (!r || !r->bytes(4, text)) return false;
            identifier.clear();
            for (std::byte b : text) {
                if (b == std::byte{0}) break;
                identifier.push_back(static_cast<char>(b));
            }
            have_identifier = true;
        } else if (type == kPositionRecord) {
            auto r = file.ReadExact(content, kPositionSize);
            // Three signed 64-bit values: latitude, longitude, elevation. A raw latitude of
            // 10001750 × 2^32 times kLatitudeFactor gives 90 degrees; the last 4 of the 28 bytes
            // are not read.
            if (!r || !r->i64le(latitude) || !r->i64le(longitude) || !r->i64le(elevation)) {
                return false;
            }
            have_position = true;
        }
        // The entry is added as soon as both records have been seen, so later sub-records are not
        // read; if the identifier repeats before the position arrives, the last one read is used.
        if (have_identifier && have_position) {
            AirportEntry& entry = table.Add(identifier);
            const auto lat = SplitDegrees(static_cast<double>(latitude) * kLatitudeFactor);
            const auto lon = SplitDegrees(static_cast<double>(longitude) * kLongitudeFactor);
            entry.latitude_degrees = lat.degrees;
            entry.latitude_minutes = lat.minutes;
            entry.longitude_degrees = lon.degrees;
            entry.longitude_minutes = lon.minutes;
            entry.elevation =
                RoundElevation(static_cast<double>(elevation) / kElevationUnitsPerMetre);
            return true;
        }
        // The length counts only the content after the 8-byte header, so pos grows by at least 8
        // bytes each time and no sub-record is visited twice.
        pos = content + length;
    }
    return false;
}

}  // namespace

bool IsFs2002SceneryFile(SceneryFile& file, Fs2002Header& header) {
    if (!file.CopyExact(0, header)) return false;
    std::uint16_t version = 0;
    return ByteReader(header).u16le(version) && version == 1 &&
           HeaderU32(header, 0x76) == kHeaderMarker && HeaderU32(header, 0x90) == 1 &&
           HeaderU32(header, 0x9C) != 0 && HeaderU32(header, 0xA4) != 0;
}

std::uint32_t ReadFs2002Airports(SceneryFile& file, const Fs2002Header& header,
                                 AirportTable& table) {
    std::uint32_t added = 0;
    std::uint32_t block = HeaderU32(header, 0xA4);
    while (file.TakeStep()) {
        auto head = file.ReadExact(block, kBlockHeaderSize);
        std::uint32_t marker = 0;
        std::uint32_t length = 0;
        std::uint32_t type = 0;
        if (!head || !head->u32le(marker) || !head->u32le(length) || !head->u32le(type)) break;
        if (marker != 1) break;
        // The block's sub-records start right after its 16-byte header. A block of any other type
        // is skipped whole, and any marker but 1 has already ended the chain.
        if (type == kAirportBlock && ReadAirportBlock(file, block + kBlockHeaderSize, table)) {
            ++added;
        }
        // Offsets are 32-bit: a length that wraps the next offset back to this block or an
        // earlier one ends the chain instead of walking it again.
        const std::uint32_t next = block + 8U + length;
        if (next <= block) break;
        block = next;
    }
    return added;
}

}  // namespace quarnel
