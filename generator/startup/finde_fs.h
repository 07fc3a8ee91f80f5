// The running-simulator probe: a window of a Windows program run by Wine whose title holds
// "Microsoft", "Flight" and "Simulator", each anywhere, letter case exact. Windows at every
// depth count, hidden ones too; a window of another program (a browser tab, a file manager)
// with those words does not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/window_probe.h"

namespace generator {

bool is_simulator_title(std::string_view title);
// True when the class hint names a Windows program (".exe") or Wine's own windows ("Wine").
bool is_wine_window(const platform::DesktopWindow& window);

// The first title (in walk order) of a Wine window that names the simulator, or empty text.
std::string find_simulator_window(const std::vector<platform::DesktopWindow>& windows);
// The same over the desktop's windows; empty without a display.
std::string find_simulator_window();

}  // namespace generator
