/*
 * Holds one constant Edition per simulator edition, each built once as a function-local static and
 * returned by reference, so every caller shares the same values.
 */
#include "generator/editions/edition.h"

namespace generator {

const Edition& fsx_edition() {
    // The values follow the order of Edition's fields, from kind through the texts to the
    // not-found message, so adding a field means adding a value at its place in both editions.
    static constexpr Edition kFsx{
        EditionKind::Fsx,
        "Runvale X 2.0",
        "runvale_x",
        "runvale_x",
        "FSX is running, please finish the Simulator ! ",
        "airports_FSX.txt",
        "aircrafts_FSX.txt",
        "Select FSX-Path",
        "FSX not found ! ",
    };
    return kFsx;
}

const Edition& fs2004_edition() {
    static constexpr Edition kFs2004{
        EditionKind::Fs2004,
        "Runvale 1.7",
        "Runvale",
        "Runvale",
        "FS2004 is running, please finish the Simulator ! ",
        "airports_FS2004.txt",
        "aircrafts_FS2004.txt",
        "Select FS2004-Path",
        "FS2004 not found ! ",
    };
    return kFs2004;
}

}  // namespace generator
