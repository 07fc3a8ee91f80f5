// A compiler folder for the stand-in tests: zandor.ini and the three input files, and a
// scenery folder for the traffic file. The two airports lie on the equator one degree apart
// (60.04 NM), so aircraft AC#1 at 120 kn needs 30 airborne minutes plus the 30-minute allowance.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/temp_dir.h"

namespace compiler_test {

inline constexpr std::string_view kAirports =
    "AAAA,N0* 0.00',E0* 0.00',0\r\n"
    "BBBB,N0* 0.00',E1* 0.00',0\r\n";
inline constexpr std::string_view kAircraft = "AC#1,120,\"Slow One\"\r\n";

class CompilerFolder {
  public:
    explicit CompilerFolder(std::string_view prefix = "compiler test")
        : dir_(prefix),
          program_(dir_.mkdir("Program Folder/zandor")),
          scenery_(dir_.mkdir("Sim/Scenery/World/Scenery")) {
        settings(
            "[General]\r\n"
            "SelectedAirportsFile = Airports_EDDF.txt\r\n"
            "SelectedAircraftFile = Aircraft_EDDF.txt\r\n"
            "SelectedFlightPlansFile = Flightplans_EDDF.txt\r\n");
        write("Airports_EDDF.txt", kAirports);
        write("Aircraft_EDDF.txt", kAircraft);
    }

    void settings(std::string_view text) const { write("zandor.ini", text); }
    void plans(std::string_view text) const { write("Flightplans_EDDF.txt", text); }
    void write(std::string_view name, std::string_view text) const {
        dir_.write("Program Folder/zandor/" + std::string(name), text);
    }
    std::string read(std::string_view name) const {
        return test_support::slurp(program_ + std::string(name));
    }

    const test_support::TempDir& dir() const { return dir_; }
    // The compiler folder and the world scenery folder, each with a trailing separator.
    const std::string& program() const { return program_; }
    const std::string& scenery() const { return scenery_; }
    std::string traffic_file() const { return scenery_ + "Traffic_EDDF.bgl"; }

  private:
    test_support::TempDir dir_;
    std::string program_;
    std::string scenery_;
};

}  // namespace compiler_test
