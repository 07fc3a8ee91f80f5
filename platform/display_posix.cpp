#include <cstdlib>

#include "platform/display.h"

namespace platform {

namespace {

bool is_set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool has_display() {
    return is_set("DISPLAY") || is_set("WAYLAND_DISPLAY");
}

bool has_x_display() {
    return is_set("DISPLAY");
}

}  // namespace platform
