/*
 * Reads the fields that FS2004 and FSX airport records share and merges each record into the
 * table. DecodeIdent turns the packed identifier into text, and MergeAirportRecord looks that text
 * up case-insensitively before overwriting the entry's position.
 */
#include "builder/airport_record.h"

#include <algorithm>

#include "builder/coordinates.h"

namespace quarnel {

std::string DecodeIdent(std::uint32_t value) {
    char reversed[5];
    std::size_t n = 0;
    for (int digit = 0; digit < 5; ++digit) {
        const std::uint32_t d = value % 38;
        value /= 38;
        // A zero digit ends the text, so any higher digits are dropped; a value of 0 gives an
        // empty identifier.
        if (d == 0) break;
        if (d == 1) {
            reversed[n++] = ' ';
        } else if (d <= 11) {
            reversed[n++] = static_cast<char>(d + 46);
        } else {
            reversed[n++] = static_cast<char>(d + 53);
        }
    }
    // Digits come out least significant first, so the buffer is reversed to put the most
    // significant first.
    std::string out(reversed, n);
    std::reverse(out.begin(), out.end());
    return out;
}

AirportEntry* MergeAirportRecord(platform::ByteReader record, AirportTable& table,
                                 std::uint32_t& added, EmptyIdentifier empty) {
    std::uint32_t longitude = 0;
    std::uint32_t latitude = 0;
    std::int32_t elevation_mm = 0;
    std::uint32_t ident = 0;
    // Any short read returns before the table is touched, so `added` stays unchanged.
    if (!record.seek(0x0C) || !record.u32le(longitude) || !record.u32le(latitude) ||
        !record.i32le(elevation_mm) || !record.seek(0x28) || !record.u32le(ident)) {
        return nullptr;
    }

    // The low five bits are not part of the identifier's digits.
    const std::string identifier = DecodeIdent(ident >> 5);
    if (identifier.empty() && empty == EmptyIdentifier::Skip) return nullptr;
    bool is_new = false;
    AirportEntry& entry = table.FindOrAdd(identifier, is_new);
    if (is_new) {
        ++added;
    } else {
        entry.identifier = identifier;  // the spelling read last
    }
    SetPosition(entry, LatitudeDegrees(latitude), LongitudeDegrees(longitude), elevation_mm);
    return &entry;
}

}  // namespace quarnel
