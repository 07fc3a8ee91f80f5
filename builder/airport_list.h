// The airport list file: one line per airport, in table order, CR LF line ends, nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "builder/airport_table.h"
#include "builder/collection_observer.h"
#include "builder/result_code.h"

namespace quarnel {

// One line of the list, with its CR LF: identifier cut or padded to 4 characters, hemisphere
// letters from the sign of degrees + minutes, minutes cut (not rounded) to hundredths, and the
// elevation in whole feet.
// The same as printf's "%-4.4s,%c%d* %.2f',%c%d* %.2f',%d\n" in text mode would write it.
std::string FormatAirportLine(const AirportEntry& entry);
// Appends the line to `out`.
void AppendAirportLine(std::string& out, const AirportEntry& entry);

// The code an entry has in the list: its identifier's first four characters.
std::string ListCode(const AirportEntry& entry);
// The elevation in whole feet, as the list writes it.
std::int32_t ElevationFeet(const AirportEntry& entry);

// Writes output folder + list file name from the head of the table, replacing an earlier list
// only when the new one is complete; logs the airport count. With a database file name, also
// writes that file beside it (the airport database, one record per list line, in the same
// order), before the list replaces the old one. CannotCreateList (with the error logged) when a
// file cannot be written; then neither file replaces its predecessor, or, should the list fail
// after the database was replaced, the list's failure is reported.
ResultCode WriteAirportList(const AirportTable& table, std::string_view output_folder,
                            std::string_view list_file_name, CollectionObserver& observer,
                            std::string_view database_file_name = {});

}  // namespace quarnel
