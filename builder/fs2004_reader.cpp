#include "builder/fs2004_reader.h"

#include <algorithm>
#include <span>

#include "builder/coordinates.h"

namespace quarnel {

namespace {

using platform::ByteReader;

constexpr std::uint32_t kMagic = 0x19920201;
constexpr std::size_t kSectionCountOffset = 0x14;
constexpr std::size_t kSectionEntrySize = 20;
constexpr std::size_t kSubsectionEntrySize = 16;
constexpr std::uint32_t kAirportSection = 3;
constexpr std::uint16_t kAirportRecord = 3;
constexpr std::size_t kRecordHeaderSize = 6;
// Bytes 6 to 51 of an airport record are read, whatever its length says.
constexpr std::size_t kAirportFieldsEnd = 52;

}  // namespace

AirportEntry* MergeAirportRecord(ByteReader record, AirportTable& table, std::uint32_t& added) {
    std::uint32_t longitude = 0;
    std::uint32_t latitude = 0;
    std::int32_t elevation_mm = 0;
    std::uint32_t ident = 0;
    if (!record.seek(0x0C) || !record.u32le(longitude) || !record.u32le(latitude) ||
        !record.i32le(elevation_mm) || !record.seek(0x28) || !record.u32le(ident)) {
        return nullptr;
    }

    const std::string identifier = DecodeIdent(ident >> 5);
    bool is_new = false;
    AirportEntry& entry = table.FindOrAdd(identifier, is_new);
    if (is_new) ++added;
    entry.identifier = identifier;
    SetPosition(entry, LatitudeDegrees(latitude), LongitudeDegrees(longitude), elevation_mm);
    return &entry;
}

bool IsFs2004SceneryFile(SceneryFile& file, Fs2004Header& header) {
    auto r = file.ReadExact(0, kFs2004HeaderSize);
    std::span<const std::byte> bytes;
    if (!r || !r->bytes(kFs2004HeaderSize, bytes)) return false;
    std::copy(bytes.begin(), bytes.end(), header.begin());
    std::uint32_t magic = 0;
    return ByteReader(header).u32le(magic) && magic == kMagic;
}

std::uint32_t ReadFs2004Airports(SceneryFile& file, const Fs2004Header& header,
                                 AirportTable& table) {
    std::uint32_t added = 0;
    ByteReader h(header);
    std::uint32_t sections = 0;
    if (!h.seek(kSectionCountOffset) || !h.u32le(sections)) return added;
    // The section table always follows the 56-byte header, whatever length the header states.
    const std::uint64_t table_start = kFs2004HeaderSize;
    for (std::uint64_t i = 0; i < sections; ++i) {
        if (!file.TakeStep()) return added;
        // A table that the file cuts off before its stated count ends the walk.
        auto entry = file.ReadExact(table_start + kSectionEntrySize * i, kSectionEntrySize);
        std::uint32_t type = 0;
        std::uint32_t active = 0;
        std::uint32_t subsections = 0;
        std::uint32_t subsection_table = 0;
        if (!entry || !entry->u32le(type) || !entry->u32le(active) || !entry->u32le(subsections) ||
            !entry->u32le(subsection_table)) {
            return added;
        }
        if (type != kAirportSection || active != 1) continue;
        for (std::uint64_t j = 0; j < subsections; ++j) {
            if (!file.TakeStep()) return added;
            auto sub =
                file.ReadExact(subsection_table + kSubsectionEntrySize * j, kSubsectionEntrySize);
            std::uint32_t offset = 0;
            std::uint32_t length = 0;
            if (!sub || !sub->skip(8) || !sub->u32le(offset) || !sub->u32le(length)) break;
            ReadFs2004Records(file, offset, length, table, added);
        }
    }
    return added;
}

void ReadFs2004Records(SceneryFile& file, std::uint32_t offset, std::uint32_t length,
                       AirportTable& table, std::uint32_t& added) {
    if (length == 0) return;
    // The area and the fields of a record that starts just before its end, in one read; the
    // reader stops every record at the end of the file.
    ByteReader area(file.Read(offset, std::uint64_t{length} + kAirportFieldsEnd - 1));
    std::uint64_t record = 0;
    while (record < length) {
        if (!file.TakeStep()) return;
        std::uint16_t id = 0;
        std::uint32_t size = 0;
        if (!area.seek(static_cast<std::size_t>(record)) || !area.u16le(id) || !area.u32le(size)) {
            return;
        }
        if (id == kAirportRecord) {
            std::span<const std::byte> fields;
            // An airport record that the file cuts off is not taken.
            if (!area.seek(static_cast<std::size_t>(record)) ||
                !area.bytes(kAirportFieldsEnd, fields)) {
                return;
            }
            MergeAirportRecord(ByteReader(fields), table, added);
        }
        // A length shorter than the record header would not move the walk on.
        if (size < kRecordHeaderSize) return;
        record += size;
    }
}

std::string DecodeIdent(std::uint32_t value) {
    char reversed[5];
    std::size_t n = 0;
    for (int digit = 0; digit < 5; ++digit) {
        const std::uint32_t d = value % 38;
        value /= 38;
        if (d == 0) break;
        if (d == 1) {
            reversed[n++] = ' ';
        } else if (d <= 11) {
            reversed[n++] = static_cast<char>(d + 46);
        } else {
            reversed[n++] = static_cast<char>(d + 53);
        }
    }
    std::string out(reversed, n);
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace quarnel
