#include "platform/display.h"

namespace platform {

// A Windows session always has a desktop to show windows on.
bool has_display() {
    return true;
}

bool windows_possible() {
    return true;
}

// Windows programs draw on the Windows desktop; no X display is involved.
bool has_x_display() {
    return true;
}

}  // namespace platform
