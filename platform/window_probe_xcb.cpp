/*
 * Lists the X server's windows. It connects to the display that DISPLAY names, then walks each
 * screen's window tree from its root, depth first, reading every window's title and class hint as
 * properties. Each request waits for its reply before the next is sent. Replies are held by
 * unique_ptrs that free them, and the connection's own deleter closes it when desktop_windows
 * returns. The _NET_WM_NAME atom is looked up once and passed down the walk.
 */
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "platform/environment.h"
#include "platform/window_probe.h"

namespace platform {

namespace {

struct ConnectionCloser {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// The atom is asked for only if it already exists, so a server that never had it answers
// XCB_ATOM_NONE, as a failed request does; read_text_property then reads nothing for it.
xcb_atom_t intern(xcb_connection_t* c, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::char_traits<char>::length(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string read_text_property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
    if (property == XCB_ATOM_NONE) return {};
    // The length counts 32-bit units, so at most 16384 bytes of the value are read, and only 8-bit
    // values are taken as text.
    std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr));
    if (!reply || reply->format != 8) return {};
    const int length = xcb_get_property_value_length(reply.get());
    if (length <= 0) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<size_t>(length));
}

std::vector<xcb_window_t> children(xcb_connection_t* c, xcb_window_t w) {
    std::unique_ptr<xcb_query_tree_reply_t, FreeDeleter> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    if (!tree) return {};
    const xcb_window_t* kids = xcb_query_tree_children(tree.get());
    const int n = xcb_query_tree_children_length(tree.get());
    // The tree lists bottom to top; stacking order from the top is the reverse.
    return std::vector<xcb_window_t>(std::make_reverse_iterator(kids + n),
                                     std::make_reverse_iterator(kids));
}

// Adds the windows below `parent` and their descendants, each after the window it lies in.
void walk(xcb_connection_t* c, xcb_window_t parent, xcb_atom_t net_wm_name,
          std::vector<DesktopWindow>& out) {
    for (xcb_window_t w : children(c, parent)) {
        DesktopWindow window;
        window.title = read_text_property(c, w, net_wm_name);
        if (window.title.empty()) window.title = read_text_property(c, w, XCB_ATOM_WM_NAME);
        // WM_CLASS holds two NUL-terminated names: "a\0B\0" gives instance "a" and class "B".
        // Without a NUL the whole hint is the instance and the class stays empty.
        const std::string hint = read_text_property(c, w, XCB_ATOM_WM_CLASS);
        const size_t end = hint.find('\0');
        window.instance_name = hint.substr(0, end);
        if (end != std::string::npos) {
            const std::string rest = hint.substr(end + 1);
            window.class_name = rest.substr(0, rest.find('\0'));
        }
        out.push_back(std::move(window));
        walk(c, w, net_wm_name, out);
    }
}

}  // namespace

std::vector<DesktopWindow> desktop_windows() {
    std::vector<DesktopWindow> windows;
    const auto display = environment_variable("DISPLAY");
    if (!display) return windows;
    std::unique_ptr<xcb_connection_t, ConnectionCloser> c(xcb_connect(display->c_str(), nullptr));
    if (!c || xcb_connection_has_error(c.get())) return windows;
    const xcb_setup_t* setup = xcb_get_setup(c.get());
    const xcb_atom_t net_wm_name = intern(c.get(), "_NET_WM_NAME");
    for (auto it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it))
        walk(c.get(), it.data->root, net_wm_name, windows);
    return windows;
}

}  // namespace platform
