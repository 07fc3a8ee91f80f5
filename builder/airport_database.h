// The airport database file that goes with the FSX airport list: one record line per airport,
// `CODE,"Name",CC,REGION,lat,lon,feet`, CR LF, in the list's order. The name and the position
// come from the scenery; the country and the region from the airport data that comes with the
// program (a copy that no collection overwrites), where that knows the code.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "builder/airport_table.h"

namespace quarnel {

// The copy of the shipped airport database, beside the list a collection writes.
inline constexpr std::string_view kShippedDatabaseFileName = "airports_tdbb_shipped.dat";

struct ShippedAirport {
    std::string name;
    std::string country;
    std::string region;
    bool operator==(const ShippedAirport&) const = default;
};
using ShippedAirports = std::unordered_map<std::string, ShippedAirport>;

// The records of a file in the database format, by code; empty when the file cannot be read.
// Lines that do not hold seven fields are passed over.
ShippedAirports LoadShippedAirports(std::string_view path);

// One record line with its CR LF. The code is the list's (the identifier's first four
// characters); the name is the scenery's, else the shipped one; a double quote in it is
// doubled and a control character becomes a blank; positions in decimal degrees with six
// decimals at most; the elevation in the list's whole feet.
void AppendDatabaseLine(std::string& out, const AirportEntry& entry, const ShippedAirports& known);

}  // namespace quarnel
