// The running-simulator probe: a top-level window whose title holds "Microsoft", "Flight" and
// "Simulator", each anywhere, letter case exact.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace generator {

bool is_simulator_title(std::string_view title);

// The first title (in stacking order) that names the simulator, or empty text.
std::string find_simulator_window(const std::vector<std::string>& titles);
// The same over the desktop's top-level windows; empty without a display.
std::string find_simulator_window();

}  // namespace generator
