// The sample simulators: an FS2004-like folder (FS9.exe, Scenery.cfg with its areas, scenery
// files holding real airports of the shipped airport list, AI aircraft in Aircraft\) and an
// FSX-like folder (fsx.exe, SimObjects\Airplanes with FLTSIM sections and parking types), so
// that the programs can be tried without a simulator. The output depends on its inputs only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/aircraft_writer.h"

namespace tools {

// The airport list shipped with the program, in the data folder.
inline constexpr std::string_view kAirportListFile = "airports_FSX.txt";

// One line of the airport list, with the position and elevation its text stands for.
struct ListedAirport {
    std::string code;  // the first four characters, blanks trimmed
    std::string line;  // the whole line, without its line end
    // Degrees in the middle of the hundredth of a minute the line shows, so that any reading
    // that cuts the minutes to hundredths gives the line's text again.
    double latitude = 0.0;
    double longitude = 0.0;
    int feet = 0;
    bool operator==(const ListedAirport&) const = default;
};

// Reads one airport-list line ("EDDF,N50* 2.19',E8* 33.67',364"); nothing when it is not one.
std::optional<ListedAirport> parse_airport_line(std::string_view line);

// Airports every FS2004 sample holds, in this order: a main airport and its partners.
inline constexpr std::array<std::string_view, 14> kCoreAirports = {
    "EDDF", "EDDM", "EDDK", "EDDH", "EDDL", "EGLL", "LFPG",
    "EHAM", "EBBR", "LOWW", "LSZH", "EKCH", "LEMD", "LIRF"};
inline constexpr std::size_t kDefaultSampleAirports = 300;

// `count` airports of the list: the core airports first (as many as fit), then airports taken
// at even steps through the whole list, so every region of the world has some. Nothing when
// the list holds fewer than `count` airports or lacks a core airport.
std::optional<std::vector<ListedAirport>> choose_sample_airports(
    const std::vector<ListedAirport>& list, std::size_t count);

// The millimetres to store for an airport of this elevation in feet: the builder keeps whole
// metres, so the feet it writes back are the nearest it can show (equal where a whole metre
// gives exactly these feet, else at most 2 feet off).
std::int32_t elevation_millimetres(int feet);

// The AI aircraft of each sample, in the order their folders are listed.
std::vector<AircraftModel> fs2004_sample_aircraft();
std::vector<AircraftModel> fsx_sample_aircraft();

enum class SampleError : std::uint8_t {
    None,
    FolderNotEmpty,  // the target exists and is not an empty folder: nothing is written
    NoAirportData,   // the airport list cannot be read or lacks a core airport
    TooFewAirports,  // the list holds fewer airports than asked for
    NotWritten,      // a file or folder could not be written
};

struct SampleResult {
    SampleError error = SampleError::None;
    std::size_t airports = 0;       // distinct airports in the scenery
    std::size_t scenery_files = 0;  // *.bgl files written, airport files or not
    std::size_t aircraft = 0;       // aircraft folders written
    std::string detail;             // the path concerned by an error
};

// Writes an FS2004-like simulator into `folder` (created if missing) with `airports` airports of
// the airport list in `data_folder`.
SampleResult make_fs2004_sample(std::string_view folder, std::string_view data_folder,
                                std::size_t airports);
// Writes an FSX-like simulator into `folder` (created if missing), its scenery in the FSX layout
// with `airports` airports of the airport list in `data_folder`, named as the shipped airport
// database names them.
SampleResult make_fsx_sample(std::string_view folder, std::string_view data_folder,
                             std::size_t airports = kDefaultSampleAirports);

// The command line of make_sample_sim.
struct SampleCommand {
    std::string fs2004_folder;  // empty: no FS2004 sample
    std::string fsx_folder;     // empty: no FSX sample
    std::string data_folder;
    std::size_t airports = kDefaultSampleAirports;
};
struct ParsedSampleCommand {
    std::optional<SampleCommand> command;
    std::string error;  // why the arguments were refused
    bool help = false;  // the usage was asked for
};
ParsedSampleCommand parse_sample_command(const std::vector<std::string>& arguments,
                                         std::string_view default_data_folder);

inline constexpr std::string_view kSampleUsage =
    "Usage: make_sample_sim --fs2004 FOLDER [--airports N] [--data DATA_FOLDER]\n"
    "       make_sample_sim --fsx FOLDER\n"
    "       (both may be given in one call)\n"
    "Writes a sample simulator into FOLDER, which must be absent or empty.\n"
    "  --fs2004 FOLDER   an FS2004-like simulator: FS9.exe, Scenery.cfg, scenery files with\n"
    "                    real airports, AI aircraft in Aircraft\n"
    "  --fsx FOLDER      an FSX-like simulator: fsx.exe, Scenery.cfg, FSX-layout scenery files\n"
    "                    with real airports and names, AI aircraft in SimObjects\\Airplanes\n"
    "  --airports N      airports in each sample's scenery (default 300; EDDF always first)\n"
    "  --data FOLDER     folder holding airports_FSX.txt (default: the project's data)\n";

// Exit codes of make_sample_sim.
enum class SampleExit : int {
    Success = 0,
    BadCommandLine = 2,
    FolderNotEmpty = 3,
    NoAirportData = 4,
    NotWritten = 5,
};
SampleExit exit_code_of(SampleError error);

}  // namespace tools
