#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

#include "platform/display.h"

namespace platform {

namespace {

bool is_set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool has_display() {
    if (is_set("WAYLAND_DISPLAY")) return true;
    if (!is_set("DISPLAY")) return false;
    // A DISPLAY that names no reachable server would make the toolkit abort at its start.
    xcb_connection_t* connection = xcb_connect(std::getenv("DISPLAY"), nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

bool windows_possible() {
    if (has_display()) return true;
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen == nullptr) return false;
    // The platform's name may be followed by options after a colon.
    std::string_view name(chosen);
    name = name.substr(0, name.find(':'));
    return name == "offscreen" || name == "minimal";
}

bool has_x_display() {
    return is_set("DISPLAY");
}

}  // namespace platform
