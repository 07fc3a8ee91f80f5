#include "generator/startup/finde_fs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

TEST(FindSimulatorWindow, TitleRule) {
    struct Case {
        const char* title;
        bool found;
    } cases[] = {
        {"Microsoft Flight Simulator X", true},
        {"Microsoft Flight Simulator 2004 - A Century of Flight", true},
        {"Simulator Flight Microsoft notes - editor", true},
        {"microsoft flight simulator x", false},
        {"Flight Simulator", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(generator::is_simulator_title(c.title), c.found);
    }
    EXPECT_EQ(generator::find_simulator_window(
                  {"Editor", "Microsoft Flight Simulator X", "Microsoft Flight Simulator 2004"}),
              "Microsoft Flight Simulator X");
    EXPECT_EQ(generator::find_simulator_window(std::vector<std::string>{}), "");
}

// An Xvfb server on a free display number, for the life of the test.
class Xvfb {
  public:
    Xvfb() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                     "640x480x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // The server writes the display number and a line feed, perhaps in two writes; the
        // pipe stays open until the line is whole, or the server would fail writing it.
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
        ::close(fds[0]);
        if (!number.empty() && c == '\n') display_ = ":" + number;
    }
    ~Xvfb() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

xcb_window_t make_window(xcb_connection_t* c, const char* title, bool map) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(std::strlen(title)), title);
    if (map) xcb_map_window(c, w);
    return w;
}

TEST(FindSimulatorWindow, WalksTheX11TopLevelWindows) {
    Xvfb server;
    if (server.display().empty()) GTEST_SKIP() << "Xvfb is not installed";
    const char* old = std::getenv("DISPLAY");
    const std::string saved = old ? old : "";
    ::setenv("DISPLAY", server.display().c_str(), 1);

    xcb_connection_t* c = xcb_connect(server.display().c_str(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_window_t lower = make_window(c, "microsoft flight simulator x", true);
    const xcb_window_t partial = make_window(c, "Flight Simulator", false);
    xcb_flush(c);
    EXPECT_EQ(generator::find_simulator_window(), "");

    make_window(c, "Microsoft Flight Simulator X", false);  // hidden windows count too
    xcb_flush(c);
    EXPECT_EQ(generator::find_simulator_window(), "Microsoft Flight Simulator X");
    (void)lower;
    (void)partial;
    xcb_disconnect(c);

    ::unsetenv("DISPLAY");
    EXPECT_EQ(generator::find_simulator_window(), "") << "no display, nothing found";
    if (!saved.empty()) ::setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
