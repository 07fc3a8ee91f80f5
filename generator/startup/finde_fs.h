// The running-simulator probe: a window whose title holds "Microsoft", "Flight" and
// "Simulator", each anywhere, letter case exact, of a Windows program run by Wine (on Linux) or
// of the simulator's own program fs9.exe, fsx.exe or fs2002.exe (on Windows, where every window
// is a Windows program's). Windows at every depth count, hidden ones too; a window of another
// program (a browser tab, an editor, a file manager) with those words does not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/window_probe.h"

namespace generator {

bool is_simulator_title(std::string_view title);
// True when the class hint names a Windows program (".exe") or Wine's own windows ("Wine").
bool is_wine_window(const platform::DesktopWindow& window);

// True when the window's program (DesktopWindow::instance_name on Windows) is the simulator's.
bool is_simulator_program(const platform::DesktopWindow& window);

// Whose windows the desktop shows: Wine's among this system's own, or only Windows programs'.
enum class Desktop { Wine, Windows };

// The first title (in walk order) of a window that names the simulator and belongs to a Wine
// window (Desktop::Wine) or to the simulator's program (Desktop::Windows), or empty text.
std::string find_simulator_window(const std::vector<platform::DesktopWindow>& windows,
                                  Desktop desktop = Desktop::Wine);
// The same over this system's desktop; empty without a display.
std::string find_simulator_window();

}  // namespace generator
