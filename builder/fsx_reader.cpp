#include "builder/fsx_reader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "builder/airport_record.h"

namespace quarnel {

namespace {

using platform::ByteReader;

constexpr std::uint32_t kStatedHeaderSize = 0x38;
constexpr std::uint16_t kNameRecord = 0x0019;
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
            // The name is zero-padded; it ends at its first zero.
            const auto end = std::find(bytes.begin(), bytes.end(), std::byte{0});
            return std::string(reinterpret_cast<const char*>(bytes.data()),
                               static_cast<std::size_t>(end - bytes.begin()));
        }
        at += length;
    }
    return {};
}

// `fields` holds the record's first kAirportFieldsSize bytes. A record without an identifier
// would give a list line and a database record with a blank code: it is passed over.
void MergeAirport(ByteReader fields, std::string name, AirportTable& table, std::uint32_t& added) {
    if (AirportEntry* entry = MergeAirportRecord(fields, table, added, EmptyIdentifier::Skip)) {
        entry->name = std::move(name);
    }
}

}  // namespace

bool IsFsxSceneryFile(SceneryFile& file, BglHeader& header) {
    if (!ReadBglHeader(file, header)) return false;
    ByteReader h(header);
    std::uint32_t stated_size = 0;
    return h.skip(4) && h.u32le(stated_size) && stated_size == kStatedHeaderSize;
}

std::uint32_t ReadFsxAirports(SceneryFile& file, const BglHeader& header, AirportTable& table) {
    std::uint32_t added = 0;
    AirportAreas areas(file, header, BglLayout::Fsx);
    while (const auto area = areas.Next()) {
        ReadFsxRecords(file, area->offset, area->length, table, added);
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
            if (whole < kAirportFieldsSize) return;
            std::string name = ReadName(file, record, whole, *fixed);
            auto fields = file.ReadExact(record, kAirportFieldsSize);
            if (!fields) return;
            MergeAirport(*fields, std::move(name), table, added);
        }
        record += size;
    }
}

}  // namespace quarnel
