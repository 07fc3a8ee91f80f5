// The aircraft catalogue: one line per aircraft model found in the aircraft folder, written by
// scan_aircraft_folder for the edition's simulator. Core code: no windows, no messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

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

// The cruise speed a CRUISE_SPEED value stands for: its leading number rounded to the nearest
// whole number, halves to even; nothing when that lies outside the signed 16-bit range.
std::optional<std::int16_t> cruise_speed_value(std::string_view value);

// The flight-model test for AI aircraft: the first byte 5 after the first "SIM1" (any case; from
// the start of the file when there is none) has a byte 2 eight bytes on (with no such byte 5, the
// byte at offset 7 must be 2). A missing or empty file fails.
bool passes_flight_model_test(std::string_view air_path);

}  // namespace generator
