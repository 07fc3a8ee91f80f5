#include "builder/fs2004_reader.h"

#include <span>

#include "builder/airport_record.h"

namespace quarnel {

namespace {

using platform::ByteReader;

constexpr std::uint16_t kAirportRecord = 3;
// Bytes 6 to 51 of an airport record are read, whatever its length says.
constexpr std::size_t kAirportFieldsEnd = 52;

}  // namespace

bool IsFs2004SceneryFile(SceneryFile& file, BglHeader& header) {
    return ReadBglHeader(file, header);
}

std::uint32_t ReadFs2004Airports(SceneryFile& file, const BglHeader& header, AirportTable& table) {
    std::uint32_t added = 0;
    AirportAreas areas(file, header, BglLayout::Fs2004);
    while (const auto area = areas.Next()) {
        ReadFs2004Records(file, area->offset, area->length, table, added);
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

}  // namespace quarnel
