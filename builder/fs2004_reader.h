// Airports of a scenery file in the FS2004 layout: a 56-byte header, a section table right
// after it, subsection tables, and records areas in which airport records (id 3) carry the
// identifier, position and elevation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "builder/airport_table.h"
#include "builder/scenery_file.h"

namespace quarnel {

inline constexpr std::size_t kFs2004HeaderSize = 56;
using Fs2004Header = std::array<std::byte, kFs2004HeaderSize>;

// Reads the header into `header`; true when it is whole and starts with the FS2004 magic.
bool IsFs2004SceneryFile(SceneryFile& file, Fs2004Header& header);

// Merges every airport record of the file's airport sections into the table: one entry per
// identifier (letter case ignored), holding the data read last. Returns the number of entries
// added; updated entries are not counted.
std::uint32_t ReadFs2004Airports(SceneryFile& file, const Fs2004Header& header,
                                 AirportTable& table);

// Walks one records area and merges its airport records; adds 1 to `added` per new entry.
void ReadFs2004Records(SceneryFile& file, std::uint32_t offset, std::uint32_t length,
                       AirportTable& table, std::uint32_t& added);

// The text of a 27-bit base-38 identifier: at most 5 characters, most significant digit first.
std::string DecodeIdent(std::uint32_t value);

// Merges the airport of a record's fields (longitude, latitude and elevation at 0x0C, the packed
// ident at 0x28; the FSX airport records begin the same way) into the table; the entry, or
// nothing when the fields are cut short. `record` holds at least the record's first 0x2C bytes.
AirportEntry* MergeAirportRecord(platform::ByteReader record, AirportTable& table,
                                 std::uint32_t& added);

}  // namespace quarnel
