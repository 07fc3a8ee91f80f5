// Airports of a scenery file in the FS2002 layout: a 168-byte header and a chain of data
// blocks, of which the airport blocks hold a position and an identifier sub-record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "builder/airport_table.h"
#include "builder/scenery_file.h"

namespace quarnel {

inline constexpr std::size_t kFs2002HeaderSize = 168;
using Fs2002Header = std::array<std::byte, kFs2002HeaderSize>;

// Reads the header into `header`; true when it is whole and passes every FS2002 test.
bool IsFs2002SceneryFile(SceneryFile& file, Fs2002Header& header);

// Adds one entry per airport block that holds both a position and an identifier (never merged
// with earlier entries). Returns the number of entries added.
std::uint32_t ReadFs2002Airports(SceneryFile& file, const Fs2002Header& header,
                                 AirportTable& table);

}  // namespace quarnel
