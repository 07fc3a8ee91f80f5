// The aircraft catalogue: one line per aircraft model found in the aircraft folder, written by
// scan_aircraft_folder for the edition's simulator; and the listing of the traffic files of the
// world scenery folder. Core code: no windows, no messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/editions/edition.h"

namespace generator {

enum class CatalogueError : std::uint8_t {
    None,
    NotWritten,  // the catalogue file could not be written; the previous one is unchanged
};

struct CatalogueScan {
    CatalogueError error = CatalogueError::None;
    std::size_t lines = 0;  // catalogue lines written
    bool operator==(const CatalogueScan&) const = default;
};

// Rewrites the catalogue at `catalogue_path` from the direct subfolders of `aircraft_folder`, in
// listing order. A folder that is missing or cannot be listed gives an empty catalogue. The
// catalogue is replaced only once it is complete.
CatalogueScan scan_aircraft_folder(const Edition& edition, std::string_view aircraft_folder,
                                   std::string_view catalogue_path);

// The cruise speed a CRUISE_SPEED value stands for: its leading number (platform's
// read_leading_number) rounded to the nearest whole number, halves to even; nothing when that
// lies outside the signed 16-bit range.
std::optional<std::int16_t> cruise_speed_value(std::string_view value);

// The flight-model test for AI aircraft: the first byte 5 after the first "SIM1" (any case; from
// the start of the file when there is none) has a byte 2 eight bytes on (with no such byte 5, the
// byte at offset 7 must be 2). A missing or empty file fails.
bool passes_flight_model_test(std::string_view air_path);

// One listed traffic file: an entry of the Traffic Switch list.
struct TrafficEntry {
    std::string file;     // the full name in the letter case found on disk, suffix included
    std::string shown;    // the name the list shows
    bool active = false;  // the file is in its active form (".bgl"); the entry starts checked
    bool operator==(const TrafficEntry&) const = default;
};

// The listing holds at most this many names (positions 0 to 1000).
inline constexpr std::size_t kBglFileSlots = 1001;

struct TrafficListing {
    std::vector<TrafficEntry> bgl_files;  // in listing order, at most kBglFileSlots
    std::size_t not_listed = 0;           // traffic files past the last slot, left out
    bool operator==(const TrafficListing&) const = default;
};

// The traffic files of `folder`: names that begin with "TRAFFIC" and end in ".bgl" (active) or
// ".bgl.bak" (inactive), letter case ignored, in listing order. An active name is shown without
// ".bgl", an inactive one up to its first point. A folder that cannot be read lists nothing.
TrafficListing list_traffic_files(std::string_view folder);

}  // namespace generator
