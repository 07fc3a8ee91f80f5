// Airports of a scenery file in the FS2004 layout (builder/bgl_sections.h): records areas of
// the airport sections in which airport records (id 3) carry the identifier, position and
// elevation.
#pragma once

#include <cstdint>

#include "builder/airport_table.h"
#include "builder/bgl_sections.h"
#include "builder/scenery_file.h"

namespace quarnel {

// Reads the header into `header`; true when it is whole and starts with the magic.
bool IsFs2004SceneryFile(SceneryFile& file, BglHeader& header);

// Merges every airport record of the file's airport sections into the table: one entry per
// identifier (letter case ignored), holding the data read last. Returns the number of entries
// added; updated entries are not counted.
std::uint32_t ReadFs2004Airports(SceneryFile& file, const BglHeader& header, AirportTable& table);

// Walks one records area and merges its airport records; adds 1 to `added` per new entry.
void ReadFs2004Records(SceneryFile& file, std::uint32_t offset, std::uint32_t length,
                       AirportTable& table, std::uint32_t& added);

}  // namespace quarnel
