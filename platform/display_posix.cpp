#include <xcb/xcb.h>

#include <string_view>

#include "platform/display.h"
#include "platform/environment.h"

namespace platform {

bool has_display() {
    if (environment_variable("WAYLAND_DISPLAY")) return true;
    const auto display = environment_variable("DISPLAY");
    if (!display) return false;
    // A DISPLAY that names no reachable server would make the toolkit abort at its start.
    xcb_connection_t* connection = xcb_connect(display->c_str(), nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

bool windows_possible() {
    if (has_display()) return true;
    const auto chosen = environment_variable("QT_QPA_PLATFORM");
    if (!chosen) return false;
    // The platform's name may be followed by options after a colon.
    const std::string_view name = std::string_view(*chosen).substr(0, chosen->find(':'));
    return name == "offscreen" || name == "minimal";
}

bool has_x_display() {
    return environment_variable("DISPLAY").has_value();
}

}  // namespace platform
