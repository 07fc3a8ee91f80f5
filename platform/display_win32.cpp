#include "platform/display.h"

namespace platform {

// A Windows session always has a desktop to show windows on.
bool has_display() {
    return true;
}

}  // namespace platform
