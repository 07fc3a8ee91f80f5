#include "builder/fsx_reader.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "builder/coordinates.h"
#include "builder/fs2004_reader.h"

namespace quarnel {

namespace {

using platform::ByteReader;

constexpr std::uint32_t kMagic = 0x19920201;
constexpr std::uint32_t kStatedHeaderSize = 0x38;
constexpr std::size_t kSectionCountOffset = 0x14;
constexpr std::size_t kSectionEntrySize = 20;
constexpr std::uint32_t kAirportSection = 0x0003;
constexpr std::uint16_t kNameRecord = 0x0019;
constexpr std::size_t kRecordHeaderSize = 6;
// Bytes 0 to 0x2B of an airport record hold every field read besides the name.
constexpr std::size_t kAirportFieldsEnd = 0x2C;
// A longer name is cut: no airport name comes near it.
constexpr std::size_t kMaxNameLength = 255;

// The fixed part of each kind of airport record; its nested records follow it.
std::optional<std::size_t> FixedPartOf(std::uint16_t id) {
    switch (id) {
        case 0x003C:  // FSX
            return 0x38;
        case 0x0056:  // later simulators of the family: more counts and flags
            return 0x44;
        case 0x0057:
            return 0x48;
        default:
            return std::nullopt;
    }
}

// A section states the size of its subsection entries in bit 16 of its second field: 16 bytes
// (an area identifier, the record count, the offset and the length) or 20 (one more
// identifier); the offset and the length are always the last 8 bytes.
std::size_t SubsectionEntrySize(std::uint32_t field) {
    return ((field & 0x10000U) | 0x40000U) >> 14;
}

// The name record among the nested records of an airport record that starts at `record` and
// holds `size` bytes; empty when there is none or the nested records are broken.
std::string ReadName(SceneryFile& file, std::uint64_t record, std::uint64_t size,
                     std::size_t fixed) {
    std::uint64_t at = fixed;
    while (at < size && size - at >= kRecordHeaderSize) {
        if (!file.TakeStep()) return {};
        auto header = file.ReadExact(record + at, kRecordHeaderSize);
        std::uint16_t id = 0;
        std::uint32_t length = 0;
        if (!header || !header->u16le(id) || !header->u32le(length)) return {};
        if (length < kRecordHeaderSize || length > size - at) return {};
        if (id == kNameRecord) {
            const auto bytes =
                file.Read(record + at + kRecordHeaderSize,
                          std::min<std::uint64_t>(length - kRecordHeaderSize, kMaxNameLength));
            std::string name(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            // The name is zero-padded; it ends at its first zero.
            name.resize(std::min(name.size(), name.find('\0')));
            return name;
        }
        at += length;
    }
    return {};
}

// `fields` holds the record's first kAirportFieldsEnd bytes.
void MergeAirport(ByteReader fields, std::string name, AirportTable& table, std::uint32_t& added) {
    if (AirportEntry* entry = MergeAirportRecord(fields, table, added)) {
        entry->name = std::move(name);
    }
}

}  // namespace

bool IsFsxSceneryFile(SceneryFile& file, FsxHeader& header) {
    auto r = file.ReadExact(0, kFsxHeaderSize);
    std::span<const std::byte> bytes;
    if (!r || !r->bytes(kFsxHeaderSize, bytes)) return false;
    std::copy(bytes.begin(), bytes.end(), header.begin());
    ByteReader h(header);
    std::uint32_t magic = 0;
    std::uint32_t stated_size = 0;
    return h.u32le(magic) && h.u32le(stated_size) && magic == kMagic &&
           stated_size == kStatedHeaderSize;
}

std::uint32_t ReadFsxAirports(SceneryFile& file, const FsxHeader& header, AirportTable& table) {
    std::uint32_t added = 0;
    ByteReader h(header);
    std::uint32_t sections = 0;
    if (!h.seek(kSectionCountOffset) || !h.u32le(sections)) return added;
    for (std::uint64_t i = 0; i < sections; ++i) {
        if (!file.TakeStep()) return added;
        // A table that the file cuts off before its stated count ends the walk.
        auto entry = file.ReadExact(kFsxHeaderSize + kSectionEntrySize * i, kSectionEntrySize);
        std::uint32_t type = 0;
        std::uint32_t size_flag = 0;
        std::uint32_t subsections = 0;
        std::uint32_t subsection_table = 0;
        if (!entry || !entry->u32le(type) || !entry->u32le(size_flag) ||
            !entry->u32le(subsections) || !entry->u32le(subsection_table)) {
            return added;
        }
        if (type != kAirportSection) continue;
        const std::size_t entry_size = SubsectionEntrySize(size_flag);
        for (std::uint64_t j = 0; j < subsections; ++j) {
            if (!file.TakeStep()) return added;
            auto sub = file.ReadExact(subsection_table + entry_size * j, entry_size);
            std::uint32_t offset = 0;
            std::uint32_t length = 0;
            if (!sub || !sub->skip(entry_size - 8) || !sub->u32le(offset) || !sub->u32le(length)) {
                break;
            }
            ReadFsxRecords(file, offset, length, table, added);
        }
    }
    return added;
}

void ReadFsxRecords(SceneryFile& file, std::uint32_t offset, std::uint32_t length,
                    AirportTable& table, std::uint32_t& added) {
    // Record by record, reading only headers, airport fields and names: an airport's nested
    // records (runways, taxiways, parking) can be most of a file.
    const std::uint64_t end = std::min<std::uint64_t>(std::uint64_t{offset} + length, file.size());
    std::uint64_t record = offset;
    while (record < end && end - record >= kRecordHeaderSize) {
        if (!file.TakeStep()) return;
        auto header = file.ReadExact(record, kRecordHeaderSize);
        std::uint16_t id = 0;
        std::uint32_t size = 0;
        if (!header || !header->u16le(id) || !header->u32le(size)) return;
        // A length shorter than the record header would not move the walk on.
        if (size < kRecordHeaderSize) return;
        const std::uint64_t whole = std::min<std::uint64_t>(size, end - record);
        if (const auto fixed = FixedPartOf(id)) {
            // An airport record that the area cuts off before its fields is not taken.
            if (whole < kAirportFieldsEnd) return;
            std::string name = ReadName(file, record, whole, *fixed);
            auto fields = file.ReadExact(record, kAirportFieldsEnd);
            if (!fields) return;
            MergeAirport(*fields, std::move(name), table, added);
        }
        record += size;
    }
}

}  // namespace quarnel
