// The re-timing pass over the flight-plan file that the first compile run has left: every
// aircraft is moved so that it lands at its slot, stays for the time on ground and flies back.
// FS2004 gets re-timed flight-plan lines, FSX the lines of the schedules file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/editions/edition.h"
#include "generator/traffic/random_source.h"

namespace generator {

// A read-back line that cannot be re-timed: fewer than thirteen commas, a first-leg time
// without a colon, or (FS2004) no main airport behind the seventh comma. It is left out.
struct SkippedLine {
    size_t number = 0;  // from 1
    std::string text;
    bool operator==(const SkippedLine&) const = default;
};

// FS2004: the line with both legs re-timed and "@" before each arrival time. The main airport
// is searched from the seventh comma on, since the registration may hold the same letters.
std::optional<std::string> retimed_line(std::string_view line, std::string_view main_airport,
                                        int time_on_ground);

// FSX: the six lines of one schedules-file entry; draws the two flight numbers, the first one
// first, only for a line that can be re-timed.
std::optional<std::vector<std::string>> schedule_entry(std::string_view line,
                                                       std::string_view main_airport,
                                                       int time_on_ground, RandomSource& random);

// The output lines for all read-back lines of the edition, and the lines left out.
struct RetimingResult {
    std::vector<std::string> lines;
    std::vector<SkippedLine> skipped;
};
RetimingResult retime_flight_plans(EditionKind edition, const std::vector<std::string>& read_back,
                                   std::string_view main_airport, int time_on_ground,
                                   RandomSource& random);

enum class RetimingFileStatus { Written, CannotRead, CannotWrite };
struct RetimingFileResult {
    RetimingFileStatus status = RetimingFileStatus::CannotRead;
    size_t lines_read = 0;
    std::vector<SkippedLine> skipped;
};

// Reads `source` (the renamed flight-plan file) line by line and writes the edition's output
// to `target`: FS2004 the flight-plan file, FSX the schedules file. The source is left in place.
RetimingFileResult retime_flight_plan_file(EditionKind edition, std::string_view source,
                                           std::string_view target, std::string_view main_airport,
                                           int time_on_ground, RandomSource& random);

}  // namespace generator
