// The traffic compiler's input files: their names per edition and their lines, and the two
// data files they are built from (the aircraft catalogue and `airports_tdbb.dat`), each read
// once per generation into an index.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "generator/editions/edition.h"

namespace generator {

// The name of the compiler folder in the program folder.
inline constexpr std::string_view kCompilerFolderName = "zandor";

// The compiler folder, with a trailing separator: the traffic compiler with its settings and
// input files, the other outside programs and Wine's start helpers lie there.
std::string compiler_folder(std::string_view program_folder);

// Full paths of the files a generation writes, reads and removes. Paths left empty do not
// exist in the edition.
struct CompilerFiles {
    std::string compiler_folder;   // compiler_folder(program folder)
    std::string airports;          // airports file
    std::string airport_database;  // FSX: airport database file
    std::string aircraft;          // aircraft file
    std::string aircraft_types;    // FSX: aircraft types file
    std::string flight_plans;      // flight-plan file, rewritten re-timed in FS2004
    std::string schedules;         // FSX: schedules file
    std::string settings;          // the compiler's "zandor.ini"
    std::string scratch;           // "temp" in the program folder
};

// FS2004 names the input files after the main airport (its text unchanged); FSX uses "Temp".
CompilerFiles compiler_files(const Edition& edition, std::string_view program_folder,
                             std::string_view main_airport);

// The airport's code in an airport-list line: its first four characters, blanks trimmed.
std::string airport_code(std::string_view airport_line);

// Parking types written for an aircraft, from the catalogue line's parking field.
std::string_view parking_types(std::string_view parking_field);

// "AC#k,speed,\"title\"".
std::string aircraft_line(int number, long long cruise_speed, std::string_view title);
// FSX: "ACk,title,speed,200,260,50,5000,1000,HARD,10,types,100,no,no".
std::string aircraft_type_line(int number, std::string_view title, long long cruise_speed,
                               std::string_view parking_field);

// The catalogue fields the aircraft pass needs. FSX lines are "title,speed,parking types";
// FS2004 lines are "title,speed".
struct CatalogueFields {
    long long compiler_speed = 0;  // the catalogue's cruise speed x 0.38, fraction dropped
    std::string parking_field;     // FSX: all text behind the second comma
};
CatalogueFields catalogue_fields(EditionKind edition, std::string_view catalogue_line);

// The compiler's cruise speed: the leading number of the text x 0.38, fraction dropped.
long long compiler_cruise_speed(std::string_view speed_text);

// The aircraft catalogue, read once. find() gives the first line that contains the title
// (case-sensitive), as a search from the first line would.
class AircraftCatalogue {
  public:
    explicit AircraftCatalogue(std::vector<std::string> lines);
    // Nothing when the file cannot be read.
    static std::optional<AircraftCatalogue> load(std::string_view path);

    const std::string* find(std::string_view title) const;

  private:
    std::vector<std::string> lines_;
    std::string joined_;               // the lines, each followed by '\r' (never inside a line)
    std::vector<size_t> line_starts_;  // offset of each line in joined_
    std::unordered_map<std::string, size_t> by_name_;  // first line for each text before a comma
};

// `airports_tdbb.dat`, read once. find() gives the first line that begins with the code
// (as many characters compared as the code has, case-sensitive).
class AirportDatabase {
  public:
    explicit AirportDatabase(std::vector<std::string> lines);
    static std::optional<AirportDatabase> load(std::string_view path);

    const std::string* find(std::string_view code);

  private:
    std::vector<std::string> lines_;
    // Per code length up to four, the first line for each leading text of that length; built
    // on first use.
    std::array<std::optional<std::unordered_map<std::string, size_t>>, 5> by_prefix_;
};

// The lines of an airport's record in the airport database file after its `airports_tdbb.dat`
// line: the opening brace, the runway, 1001 RAMP and 1001 GATE parking places, the closing
// brace and an empty line. The text ends in CR LF.
const std::string& airport_record_body();

}  // namespace generator
