// Result codes of the airport list builder, also its exit codes.
#pragma once

#include <cstddef>

namespace quarnel {

enum class ResultCode : int {
    Success = 0,            // the list file was written
    NoSimulatorFolder = 1,  // an automatic run for a version whose folder is not known
    Cancelled = 4,          // the user cancelled; no list file written
    CannotCreateList = 5,   // the list file cannot be created
    Failure = 2,            // not a run's result: an unexpected error ended the program
    NoDisplay = 3,          // no display, and no automatic run asked for: nothing to do
    NoLock = 6,             // the single-instance lock cannot be taken (not: another copy runs)
    NoSceneryArea = 7,      // Scenery.cfg yields no scenery area to read; no list file written
    NoAirport = 8,          // the scenery holds no airport and the earlier list has some; it stays
};

// Paths the builder forms hold at most this many bytes with their terminator; a longer path
// is refused, never cut.
inline constexpr std::size_t kMaxPath = 260;

}  // namespace quarnel
