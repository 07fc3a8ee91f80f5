// Writes aircraft model folders as a simulator holds them: an aircraft.cfg in the FSX or FS2004
// style and the flight-model file it names. Used by tests, benchmarks and the sample simulator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

enum class CfgStyle : std::uint8_t {
    Fsx,     // [fltsim.N] sections with atc_parking_types, sim= in each section
    Fs2004,  // [fltsim.N] sections without parking types
};

enum class LineEnds : std::uint8_t {
    CrLf,
    Lf,
    Mixed,  // the [fltsim.N] sections end their lines in LF alone, the rest in CR LF
};

enum class FlightModel : std::uint8_t {
    Passing,      // "SIM1", later a byte 5 with a byte 2 eight bytes on
    WrongMarker,  // "SIM1" and a byte 5, but no byte 2 eight bytes on
    Empty,        // a file of no bytes
    Missing,      // no flight-model file at all
};

// One [fltsim.N] section.
struct Livery {
    std::string title;
    std::string parking_types;  // empty: no atc_parking_types line (FSX style only)
};

struct AircraftModel {
    std::string folder;            // name of the model's subfolder
    std::string sim = "aircraft";  // value of sim=, naming <sim>.air
    std::vector<Livery> liveries;
    std::string cruise_speed = "450";  // empty: no cruise_speed line
    FlightModel flight_model = FlightModel::Passing;
    LineEnds line_ends = LineEnds::CrLf;
    std::size_t air_size = 64;  // size of the flight-model file; never shorter than its marker
};

// The text of the model's aircraft.cfg.
std::string aircraft_cfg_text(const AircraftModel& model, CfgStyle style);

// The bytes of a flight-model file of that kind, padded with zero bytes to `size`.
std::string flight_model_bytes(FlightModel kind, std::size_t size = 64);

// Writes <aircraft_folder>/<model.folder>/aircraft.cfg and its flight-model file; false when a
// file could not be written.
bool write_aircraft(std::string_view aircraft_folder, const AircraftModel& model, CfgStyle style);

}  // namespace tools
