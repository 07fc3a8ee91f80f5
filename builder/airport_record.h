// The fields that the airport records of the FS2004 and FSX layouts begin with alike, and
// their merge into the airport table: longitude, latitude and elevation at 0x0C, the packed
// identifier at 0x28.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "builder/airport_table.h"
#include "platform/byte_reader.h"

namespace quarnel {

// The bytes of an airport record that the merge reads.
inline constexpr std::size_t kAirportFieldsSize = 0x2C;

// The text of a 27-bit base-38 identifier: at most 5 characters, most significant digit first.
std::string DecodeIdent(std::uint32_t value);

// What becomes of a record whose identifier decodes to no text: FS2004 keeps it as an entry, FSX
// passes it over.
enum class EmptyIdentifier { Keep, Skip };

// Merges the airport of a record's fields into the table: one entry per identifier (letter case
// ignored) holding the data read last; adds 1 to `added` for a new entry. The entry, or nothing
// when the fields are cut short or an empty identifier is skipped. `record` holds the record
// from its start.
AirportEntry* MergeAirportRecord(platform::ByteReader record, AirportTable& table,
                                 std::uint32_t& added,
                                 EmptyIdentifier empty = EmptyIdentifier::Keep);

}  // namespace quarnel
