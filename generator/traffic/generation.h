// A generation up to the hand-over to the traffic compiler: the airport pass, the aircraft pass
// and the day's schedule, written as the compiler's input files. The caller gathers the main
// window's state into a GenerationRequest, holds a BusyScope around this call and the compile
// step, and shows the result's message when there is one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generator/editions/edition.h"
#include "generator/editions/texts.h"
#include "generator/traffic/checked_list.h"
#include "generator/traffic/input_files.h"
#include "generator/traffic/left_out.h"
#include "generator/traffic/random_source.h"

namespace generator {

inline constexpr size_t kMaxPartners = 30000;
inline constexpr std::string_view kTooFewAirports = "You must select minimal 2 airports ! ";
inline constexpr std::string_view kTooFewAircraft = "You must select minimal 1 aircraft ! ";
inline constexpr std::string_view kTooManyAirports = "You can select at most 30000 airports ! ";
inline constexpr std::string_view kUnusableMainAirport =
    "The main airport must not contain \\ / : \" or control characters ! ";

struct GenerationRequest {
    const Edition* edition = nullptr;          // required: fsx_edition() or fs2004_edition()
    std::string program_folder;                // ends in a separator
    std::string main_airport;                  // text of hauptflughafen, unchanged
    CheckedList airports;                      // flughaefen, top to bottom
    CheckedList aircraft;                      // flugzeuge, top to bottom
    std::string time_between_actions;          // text of min_1
    std::string time_on_ground;                // text of time_ground (read by the compile step)
    std::uint32_t seconds_since_midnight = 0;  // the seed
};

enum class GenerationStatus {
    Written,  // every input file is written; the compile step comes next
    Refused,  // the user's choices cannot make a day; message says why, nothing is left written
    Failed,   // a file could not be read or written; message says which
};

struct GenerationResult {
    GenerationStatus status = GenerationStatus::Failed;
    std::string title;    // message box title when not Written
    std::string message;  // message box text when not Written
    CompilerFiles files;
    int partners = 0;
    int aircraft = 0;                           // aircraft numbers used
    int flight_plans = 0;                       // one per arrival slot
    std::vector<std::string> missing_aircraft;  // checked titles the catalogue no longer holds
    std::vector<std::string> aircraft_titles;   // aircraft number k is aircraft_titles[k - 1]
    // The partners, aircraft speeds and airport positions, for the words of plans left out
    // (its time on ground is the compile step's).
    PlanFacts facts;

    bool written() const { return status == GenerationStatus::Written; }
};

// Seeds the random source from the request's time of day and writes the input files. On a
// refusal or failure the input files of this generation are removed again.
GenerationResult generate_input_files(const GenerationRequest& request, RandomSource& random);

}  // namespace generator
