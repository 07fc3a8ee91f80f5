// Whether the session has a screen to show windows on. A program started by another program on
// a machine without one still runs, on the toolkit's offscreen platform.
#pragma once

namespace platform {

bool has_display();
// An X display (DISPLAY), which Windows programs run by Wine draw their windows on.
bool has_x_display();

}  // namespace platform
