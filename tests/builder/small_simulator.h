// Small simulators for the front end's tests: an FS2004 one, Scenery.cfg with two areas (1 and 3)
// and one scenery file in each, three airports in all; and an FSX one with the same airports,
// one of them again in the later area, and the shipped airport data the FSX run takes countries
// and regions from.
#pragma once

#include <string>

#include "platform/paths.h"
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

// The files the small FSX simulator gives: the list, and the database whose EDDF record takes
// its country and region from the shipped data, while KXYZ and LOW are not in that data.
inline const char* const kSmallFsxList =
    "EDDF,N50* 1.56',E8* 32.60',364\r\n"
    "KXYZ,N47* 26.99',W122* 18.61',459\r\n"
    "LOW ,S33* 56.76',E151* 10.63',20\r\n";
inline const char* const kSmallFsxDatabase =
    "EDDF,\"Frankfurt Main\",DE,DE-HE,50.0261,8.5434,364\r\n"
    "KXYZ,\"Example \"\"Field\"\", WA\",,,47.449933,-122.310266,459\r\n"
    "LOW,\"Low Field\",,,-33.9461,151.1772,20\r\n";
inline const char* const kShippedDatabase =
    "AGGH,\"Honiara International Airport\",SB,SB-GU,-9.428,160.054993,28\r\n"
    "EDDF,\"Frankfurt Airport\",DE,DE-HE,50.036521,8.561268,364\r\n";

// Writes the FSX simulator into dir/relative (a folder name ending with '/'), its Scenery.cfg
// in the simulator folder; returns its path.
inline std::string WriteSmallFsxSimulator(const test_support::TempDir& dir,
                                          const std::string& relative) {
    using namespace scenery_fixture;
    dir.write(relative + "fsx.exe", "");
    dir.write(relative + "Scenery.cfg", SceneryCfg({{1, "Scenery\\World", "World", true},
                                                    {3, "Addon Scenery", "Addons", false}},
                                                   "FS9 World Scenery"));
    const std::string world =
        FsxAirportRecord(FsxAirportAt("KXYZ", "Old Name", 47.44993305, -122.31026622, 132)) +
        FsxAirportRecord(FsxAirportAt("EDDF", "Frankfurt Main", 50.0261, 8.5434, 111));
    dir.write(relative + "Scenery/World/scenery/APX00001.bgl",
              FsxFile({{kFsxAirportSection, false, {world}}}));
    // The add-on area is read although it is not active, and its KXYZ replaces the earlier one.
    const std::string addon =
        FsxAirportRecord(FsxAirportAt("LOW", "Low Field", -33.9461, 151.1772, 6)) +
        FsxAirportRecord(
            FsxAirportAt("KXYZ", "Example \"Field\", WA", 47.44993305, -122.31026622, 140));
    dir.write(relative + "Addon Scenery/scenery/addon.bgl",
              FsxFile({{kFsxAirportSection, true, {addon}}}));
    return platform::native_separators(dir.path() + relative);
}

// A settings file naming the FS2004 folder.
inline void WriteSettings(const test_support::TempDir& dir, const std::string& relative,
                          const std::string& fs2004_folder) {
    dir.write(relative + "Quarnel.ini", "[General]\r\nFS2004Folder=" + fs2004_folder + "\r\n");
}

}  // namespace quarnel_test
