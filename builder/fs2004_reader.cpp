#include "builder/fs2004_reader.h"

#include <algorithm>

#include "builder/coordinates.h"

namespace quarnel {

namespace {

constexpr std::uint32_t kMagic = 0x19920201;
constexpr std::size_t kSectionCountOffset = 0x14;
constexpr std::size_t kSectionEntrySize = 20;
constexpr std::size_t kSubsectionEntrySize = 16;
constexpr std::uint32_t kAirportSection = 3;
constexpr std::uint16_t kAirportRecord = 3;
constexpr std::size_t kRecordHeaderSize = 6;
// Bytes 6 to 51 of an airport record are read, whatever its length says.
constexpr std::size_t kAirportFieldsEnd = 52;

void merge_airport(ByteReader record, AirportTable& table, std::uint32_t& added) {
    record.seek(0x0C);
    const std::uint32_t longitude = *record.u32le();
    const std::uint32_t latitude = *record.u32le();
    const std::int32_t elevation_mm = *record.i32le();
    record.seek(0x28);
    const std::uint32_t ident = *record.u32le();

    const std::string identifier = DecodeIdent(ident >> 5);
    bool is_new = false;
    AirportEntry& entry = table.find_or_add(identifier, is_new);
    if (is_new) ++added;
    entry.identifier = identifier;
    SetPosition(entry, LatitudeDegrees(latitude), LongitudeDegrees(longitude), elevation_mm);
}

}  // namespace

bool IsFs2004SceneryFile(SceneryFile& file, Fs2004Header& header) {
    auto r = file.read_exact(0, kFs2004HeaderSize);
    if (!r) return false;
    const auto bytes = *r->bytes(kFs2004HeaderSize);
    std::copy(bytes.begin(), bytes.end(), header.begin());
    return ByteReader(header).u32le() == kMagic;
}

std::uint32_t ReadFs2004Airports(SceneryFile& file, const Fs2004Header& header,
                                 AirportTable& table) {
    std::uint32_t added = 0;
    ByteReader h(header);
    h.seek(kSectionCountOffset);
    const std::uint32_t sections = *h.u32le();
    // The section table always follows the 56-byte header, whatever length the header states.
    const std::uint64_t table_start = kFs2004HeaderSize;
    for (std::uint64_t i = 0; i < sections; ++i) {
        if (!file.take_step()) return added;
        // A table that the file cuts off before its stated count ends the walk.
        auto entry = file.read_exact(table_start + kSectionEntrySize * i, kSectionEntrySize);
        if (!entry) return added;
        const std::uint32_t type = *entry->u32le();
        const std::uint32_t active = *entry->u32le();
        const std::uint32_t subsections = *entry->u32le();
        const std::uint32_t subsection_table = *entry->u32le();
        if (type != kAirportSection || active != 1) continue;
        for (std::uint64_t j = 0; j < subsections; ++j) {
            if (!file.take_step()) return added;
            auto sub =
                file.read_exact(subsection_table + kSubsectionEntrySize * j, kSubsectionEntrySize);
            if (!sub) break;
            sub->skip(8);
            const std::uint32_t offset = *sub->u32le();
            const std::uint32_t length = *sub->u32le();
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
    ByteReader area(file.read(offset, std::uint64_t{length} + kAirportFieldsEnd - 1));
    std::uint64_t record = 0;
    while (record < length) {
        if (!file.take_step()) return;
        if (!area.seek(static_cast<std::size_t>(record))) return;
        const auto id = area.u16le();
        const auto size = area.u32le();
        if (!id || !size) return;
        if (*id == kAirportRecord) {
            area.seek(static_cast<std::size_t>(record));
            const auto fields = area.bytes(kAirportFieldsEnd);
            // An airport record that the file cuts off is not taken.
            if (!fields) return;
            merge_airport(ByteReader(*fields), table, added);
        }
        // A length shorter than the record header would not move the walk on.
        if (*size < kRecordHeaderSize) return;
        record += *size;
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
