// A small FS2004 simulator for the front end's tests: Scenery.cfg with two areas (1 and 3) and
// one scenery file in each, three airports in all.
#pragma once

#include <string>

#include "tests/support/temp_dir.h"
#include "tools/scenery_writer.h"

namespace quarnel_test {

// The list lines the small simulator gives, in their order.
inline const char* const kSmallSimulatorList =
    "EDDF,N50* 1.56',E8* 32.60',364\r\n"
    "KXYZ,N47* 26.99',W122* 18.61',433\r\n"
    "LOW ,S33* 56.76',E151* 10.63',20\r\n";

// Writes the simulator into dir/relative (a folder name ending with '/'); returns its path.
inline std::string WriteSmallSimulator(const test_support::TempDir& dir,
                                       const std::string& relative) {
    using namespace scenery_fixture;
    dir.write(relative + "Scenery.cfg", SceneryCfg({{1, "Scenery\\World", "World", true},
                                                    {3, "Addon Scenery", "Addons", true}}));
    const std::string world =
        Fs2004AirportRecord(Fs2004AirportAt("KXYZ", 47.44993305, -122.31026622, 132)) +
        Fs2004AirportRecord(Fs2004AirportAt("EDDF", 50.0261, 8.5434, 111));
    dir.write(relative + "Scenery/World/scenery/world.bgl",
              Fs2004File({{kFs2004AirportSection, 1, {world}}}));
    const std::string addon = Fs2004AirportRecord(Fs2004AirportAt("LOW", -33.9461, 151.1772, 6));
    dir.write(relative + "Addon Scenery/scenery/addon.bgl",
              Fs2004File({{kFs2004AirportSection, 1, {addon}}}));
    return dir.path() + relative;
}

// A settings file naming the FS2004 folder.
inline void WriteSettings(const test_support::TempDir& dir, const std::string& relative,
                          const std::string& fs2004_folder) {
    dir.write(relative + "Quarnel.ini", "[General]\r\nFS2004Folder=" + fs2004_folder + "\r\n");
}

}  // namespace quarnel_test
