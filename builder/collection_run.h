// A collection run: every scenery area of the simulator's Scenery.cfg, every *.bgl file of each
// area's scenery folder, read with the version's reader; the airports sorted and written as the
// airport list. One run is one synchronous call on the caller's thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "builder/airport_table.h"
#include "builder/collection_observer.h"
#include "builder/result_code.h"

namespace quarnel {

enum class SimVersion { Fs2002, Fs2004, Fsx };

// What differs between the versions' runs.
struct VersionTraits {
    std::string_view status_text;         // "Collecting FS2004 Airports ..."
    std::uint32_t files_for_full_bar;     // scanned files that fill the progress bar
    std::string_view list_file_name;      // "Airports_FS2004.txt"
    std::string_view database_file_name;  // FSX: the airport database written beside the list
};
const VersionTraits& Traits(SimVersion version);

struct RunCounters {
    std::uint32_t matching_files = 0;  // files that passed the header test
    std::uint32_t scanned_files = 0;   // every entry the *.bgl searches returned
    std::uint32_t airports = 0;        // entries added to the table
};

// Runs a collection for one version. The simulator folder and the output folder end with a
// separator. Returns Success, Cancelled, CannotCreateList, NoSceneryArea (Scenery.cfg cannot be
// read or names no area whose folder can be read) or NoAirport (no airport found, and the
// output folder's list has some); the log says which. Only Success writes files. An FSX run
// reads the Scenery.cfg that find_fsx_scenery_cfg finds for the simulator folder; without one
// it writes nothing and returns NoSimulatorFolder.
ResultCode RunCollection(SimVersion version, std::string_view simulator_folder,
                         std::string_view output_folder, CollectionObserver& observer);

// Reads every *.bgl file of one scenery folder (ending with a separator) into the table, in
// listing order; the cancel flag is read before every file and the progress bar moved every
// 100 scanned files. Success, or Cancelled (logged) when the cancel flag was set.
ResultCode ScanSceneryFolder(SimVersion version, std::string_view folder, AirportTable& table,
                             RunCounters& counters, CollectionObserver& observer);

}  // namespace quarnel
