// The airport list file: one line per airport, in table order, CR LF line ends, nothing else.
#pragma once

#include <string>
#include <string_view>

#include "builder/airport_table.h"
#include "builder/collection_observer.h"
#include "builder/result_code.h"

namespace quarnel {

// One line of the list, with its CR LF: identifier cut or padded to 4 characters, hemisphere
// letters from the sign of degrees + minutes, minutes cut (not rounded) to hundredths, and the
// elevation in whole feet.
std::string FormatAirportLine(const AirportEntry& entry);

// Writes output folder + list file name from the head of the table, replacing an earlier list
// only when the new one is complete; logs the airport count. CannotCreateList (with the error
// logged) when the file cannot be written.
ResultCode WriteAirportList(const AirportTable& table, std::string_view output_folder,
                            std::string_view list_file_name, CollectionObserver& observer);

}  // namespace quarnel
