// Where FSX keeps its Scenery.cfg. FSX writes it outside its own folder, into the machine's
// ProgramData folder (Microsoft\FSX\scenery.cfg); under Wine that is drive_c/ProgramData of the
// prefix. Some installs keep one in the simulator folder. Both the generator (to decide whether
// to run the airport list builder) and the builder (to read the areas) look in the same order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The places looked at, in order: the simulator folder's Scenery.cfg; the ProgramData folder of
// the Wine prefix that holds the simulator folder (prefix_holding); the ProgramData folder the
// environment names (Windows); that of wine_prefix() ($WINEPREFIX, else ~/.wine). Places that
// occur twice are listed once.
std::vector<std::string> fsx_scenery_cfg_candidates(std::string_view simulator_folder);

// The first candidate that is an existing file (names matched without regard to case), as a
// path on this machine; nothing when there is none.
std::optional<std::string> find_fsx_scenery_cfg(std::string_view simulator_folder);

}  // namespace platform
