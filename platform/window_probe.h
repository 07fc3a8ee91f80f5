// The desktop's windows, visible or hidden, with their titles and the program class they name.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct DesktopWindow {
    std::string title;
    // Under X11 the class hint's two names (instance and class), e.g. "fs9.exe" for a Windows
    // program that Wine runs; empty where the window has none. On Windows the file name of the
    // window's program ("fs9.exe") and the window's class.
    std::string instance_name;
    std::string class_name;
};

// Every window below the root, depth first in stacking order from the top, so that a window
// inside another (a reparenting window manager's frame, a Wine virtual desktop) is seen too.
// Empty when there is no display to ask. On Windows the top-level windows, from the top.
std::vector<DesktopWindow> desktop_windows();

}  // namespace platform
