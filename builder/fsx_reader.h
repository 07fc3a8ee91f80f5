// Airports of a scenery file in the FSX layout (builder/bgl_sections.h), whose header states its
// own size: records areas of the airport sections in which airport records (0x003C, and the
// longer 0x0056 and 0x0057 of later simulators of the family) carry the identifier, position,
// elevation and, in a name record among their nested records, the airport's name.
#pragma once

#include <cstdint>

#include "builder/airport_table.h"
#include "builder/bgl_sections.h"
#include "builder/scenery_file.h"

namespace quarnel {

// Reads the header into `header`; true when it is whole, starts with the magic and states a
// header size of 0x38.
bool IsFsxSceneryFile(SceneryFile& file, BglHeader& header);

// Merges every airport record of the file's airport sections into the table: one entry per
// identifier (letter case ignored), holding the data read last, with its name and its position
// in degrees. Returns the number of entries added; updated entries are not counted.
std::uint32_t ReadFsxAirports(SceneryFile& file, const BglHeader& header, AirportTable& table);

// Walks one records area and merges its airport records; adds 1 to `added` per new entry.
void ReadFsxRecords(SceneryFile& file, std::uint32_t offset, std::uint32_t length,
                    AirportTable& table, std::uint32_t& added);

}  // namespace quarnel
