/*
 * Tests how the simulator's window is recognised. is_simulator_title wants the three words of the
 * simulator's name with their capitals, in any order and among other words. find_simulator_window
 * answers the title of the first window that passes, or "". It works either from a given window
 * list, where on the Windows desktop the window's program must also be the simulator's, or, with
 * no arguments, from the live X display named by DISPLAY. For that last form, the Xvfb class
 * starts a private server, and make_window builds windows on it through xcb.
 */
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

// The words may stand in any order and among other words, but lower case, two of the three words,
// or an empty title fail.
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
    using W = platform::DesktopWindow;
    // Without a desktop argument only the title counts. The fsx.exe window is the first to pass,
    // so the later window is not answered, and the programs play no part.
    EXPECT_EQ(
        generator::find_simulator_window({{"Editor", "fs9.exe", "fs9.exe"},
                                          {"Microsoft Flight Simulator X", "fsx.exe", "fsx.exe"},
                                          {"Microsoft Flight Simulator 2004", "Wine", "Wine"}}),
        "Microsoft Flight Simulator X");
    // An empty window list answers the empty title.
    EXPECT_EQ(generator::find_simulator_window(std::vector<W>{}), "");
}

// On Windows every window is a Windows program's: only the simulator's own program counts, so a
// browser tab or an editor whose title holds the three words does not stop the program.
TEST(FindSimulatorWindow, OnWindowsTheSimulatorsProgramCounts) {
    using generator::Desktop;
    // The program name is compared with case ignored ("FSX.EXE"), and more than one simulator
    // program counts. The program alone is not enough, though: its window titled "Loading" is
    // passed by.
    struct Case {
        const char* name;
        platform::DesktopWindow window;
        bool found;
    } cases[] = {
        {"FS2004", {"Microsoft Flight Simulator 2004", "fs9.exe", "FS98MAIN"}, true},
        {"FSX in capitals", {"Microsoft Flight Simulator X", "FSX.EXE", "FS98MAIN"}, true},
        {"FS2002", {"Microsoft Flight Simulator 2002", "FS2002.exe", "FS98MAIN"}, true},
        {"browser tab",
         {"Microsoft Flight Simulator X - Wikipedia", "firefox.exe", "MozillaWindowClass"},
         false},
        {"editor",
         {"Microsoft Flight Simulator notes.txt - Notepad", "notepad.exe", "Notepad"},
         false},
        {"simulator without the title", {"Loading", "fsx.exe", "FS98MAIN"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is a one-window list, so the answer is that window's title or "".
        EXPECT_EQ(generator::find_simulator_window({c.window}, Desktop::Windows),
                  c.found ? c.window.title : "");
    }
    // A browser window above the simulator's is passed by.
    const std::vector<platform::DesktopWindow> browser_first = {
        {"Microsoft Flight Simulator X - Wikipedia", "firefox.exe", "MozillaWindowClass"},
        {"Microsoft Flight Simulator X", "fsx.exe", "FS98MAIN"}};
    EXPECT_EQ(generator::find_simulator_window(browser_first, Desktop::Windows),
              "Microsoft Flight Simulator X");
}

// An Xvfb server on a free display number, for the life of the test.
class Xvfb {
  public:
    Xvfb() {
        int fds[2];
        // If the pipe cannot be made, nothing is started and display_ stays empty.
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            // -displayfd takes the descriptor as a decimal number; the write end is still open in
            // the child and passes across exec to the server.
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset",
                     "-screen", "0", "640x480x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // The server writes the display number and a line feed, perhaps in two writes; the
        // pipe stays open until the line is whole, or the server would fail writing it.
        std::string number;
        // c starts at 0, so a pipe that closes before any byte arrives leaves c different from
        // '\n'.
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
        ::close(fds[0]);
        // A display is set only when a whole line arrived. An empty or cut-off answer, from a
        // missing or dead server, leaves display_ empty, which the test takes as Xvfb being
        // unavailable.
        if (!number.empty() && c == '\n') display_ = ":" + number;
    }
    // Only a forked child (pid_ above zero) is stopped, and waitpid reaps it so no zombie outlives
    // the test.
    ~Xvfb() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

  private:
    // Stays -1 until fork gives a child.
    pid_t pid_ = -1;
    // ":" followed by the number the server wrote, or empty.
    std::string display_;
};

// A window below `parent` (the root when 0) with a title and, when `program` is set, the class
// hint a program gives its windows.
xcb_window_t make_window(xcb_connection_t* c, const char* title, const char* program, bool map,
                         xcb_window_t parent = 0) {
    // The first screen of the connection supplies the root window and the visual.
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, parent != 0 ? parent : screen->root, 0, 0, 100,
                      100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    // WM_NAME is set as 8-bit STRING data, with its length counted without a terminating null.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(std::strlen(title)), title);
    if (program != nullptr) {
        // WM_CLASS holds two null-terminated strings, instance then class. Both are the program
        // name here, and the size counts both nulls.
        const std::string hint = std::string(program) + '\0' + program + '\0';
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(hint.size()), hint.data());
    }
    // Unmapped windows still exist in the window tree, which the hidden-window case relies on.
    if (map) xcb_map_window(c, w);
    // The id is returned so that a caller can use the window as a parent.
    return w;
}

TEST(FindSimulatorWindow, WindowsOfWindowsProgramsOnTheDisplay) {
    Xvfb server;
    // An empty display means the server could not be started.
    if (server.display().empty()) GTEST_SKIP() << "Xvfb is not installed";
    // The caller's DISPLAY is saved so that it can be set again at the end.
    const char* old = std::getenv("DISPLAY");
    const std::string saved = old ? old : "";
    ::setenv("DISPLAY", server.display().c_str(), 1);

    // A window counts when its title passes and its class hint names the simulator's program or
    // Wine's own class, whether mapped or not and whether top-level or inside a virtual desktop. A
    // matching title with another program's hint, or with no hint at all, is not found.
    struct Case {
        const char* name;
        const char* title;
        const char* program;
        bool map;
        bool inside_desktop;
        bool found;
    } cases[] = {
        {"a Wine window", "Microsoft Flight Simulator X", "fsx.exe", true, false, true},
        {"a hidden Wine window", "Microsoft Flight Simulator 2004", "FS9.EXE", false, false, true},
        {"inside a Wine virtual desktop", "Microsoft Flight Simulator X", "fsx.exe", true, true,
         true},
        {"Wine's own class", "Microsoft Flight Simulator X", "Wine", true, false, true},
        {"a browser tab with the words", "Microsoft Flight Simulator X tips - Forum", "firefox",
         true, false, false},
        {"no class hint", "Microsoft Flight Simulator X", nullptr, false, false, false},
        {"a Wine window in lower case", "microsoft flight simulator x", "fsx.exe", true, false,
         false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case opens its own connection, so disconnecting at its end clears its windows
        // before the next case.
        xcb_connection_t* c = xcb_connect(server.display().c_str(), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(c));
        // An editor window with an unrelated title is present in every case and must be passed by.
        make_window(c, "Editor", "gedit", true);
        xcb_window_t parent = 0;
        if (k.inside_desktop) {
            // The desktop's own window lies on top and holds the program's windows.
            parent = make_window(c, "Default - Wine desktop", "explorer.exe", true);
            // An untitled child of the desktop window sits beside the program's window.
            make_window(c, "", "explorer.exe", true, parent);
        }
        make_window(c, k.title, k.program, k.map, parent);
        xcb_flush(c);
        // With no arguments the search opens the display named by DISPLAY, which now points at the
        // Xvfb server.
        EXPECT_EQ(generator::find_simulator_window(), k.found ? k.title : "");
        xcb_disconnect(c);  // its windows go with it
    }

    ::unsetenv("DISPLAY");
    // With DISPLAY unset there is no display to open, and the answer is empty.
    EXPECT_EQ(generator::find_simulator_window(), "") << "no display, nothing found";
    if (!saved.empty()) ::setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
