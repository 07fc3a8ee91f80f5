// The titles of the desktop's top-level windows, visible or hidden, in stacking order.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Empty when there is no display to ask.
std::vector<std::string> top_level_window_titles();

}  // namespace platform
