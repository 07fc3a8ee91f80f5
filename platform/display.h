// Whether the session has a screen to show windows on. A program started by another program on
// a machine without one still runs, on the toolkit's offscreen platform.
#pragma once

namespace platform {

// A display that a window can be shown on: a Wayland session, or an X server that answers.
bool has_display();
// An X display (DISPLAY), which Windows programs run by Wine draw their windows on.
bool has_x_display();

// Whether the toolkit can make windows at all: a display, or a toolkit platform named in
// QT_QPA_PLATFORM that needs none (offscreen, minimal), on which nobody sees or answers them.
bool windows_possible();

}  // namespace platform
