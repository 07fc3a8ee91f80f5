// The programs as scripts and other programs start them: without a display, with special
// files in the simulator's place, in folders whose names are long or odd, and beside lock
// folders of another user. Every program must end by itself, with a code and a reason; each
// run here is bounded by `timeout`, which ends it with 124 otherwise.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "tests/support/shell.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_sim.h"

namespace {

using test_support::TempDir;
namespace fs = std::filesystem;

constexpr int kTimedOut = 124;
constexpr uid_t kOtherUser = 4242;

// One shell word, whatever the text holds (blanks, quotes, line feeds).
std::string word(const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct Ran {
    int code = -1;
    std::string output;  // standard output and error together
};

// Runs a program without a display and without a toolkit platform chosen, as a terminal without
// X does, for at most `seconds`.
Ran run(const std::string& program, const std::vector<std::string>& arguments,
        const std::string& env = {}, int seconds = 60) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + env +
                          " timeout " + std::to_string(seconds) + " " + word(program);
    for (const auto& argument : arguments) command += " " + word(argument);
    auto [code, output] = test_support::shell(command + " 2>&1");
    return {code, output};
}

std::string contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos ? std::string() : "missing: " + part;
}

// Whether a process has ended (reaped, or a zombie that its new parent has yet to reap),
// waiting a little for the signal to take effect.
bool gone(int pid) {
    for (int i = 0; i < 100; ++i) {
        if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
        const std::string stat =
            platform::read_file("/proc/" + std::to_string(pid) + "/stat").value_or("");
        const size_t state = stat.rfind(") ");
        if (state != std::string::npos && stat.compare(state + 2, 1, "Z") == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

class Headless : public ::testing::Test {
  public:
    // A program folder set up for a small simulator, its first three airports and its first
    // aircraft chosen, and one day of traffic installed for the first airport.
    struct Generated {
        std::string program;
        std::string airport;
        std::string traffic;  // the installed traffic file
    };

  protected:
    // The program folder as the installation lays it out.
    std::string install(const std::string& folder) const {
        const auto [code, output] =
            test_support::shell(word(CMAKE_COMMAND) + " --install " + word(BUILD_DIR) +
                                " --prefix " + word(folder) + " 2>&1");
        EXPECT_EQ(code, 0) << output;
        return platform::with_trailing_separator(folder);
    }
    // A small FS2004-like simulator; its folder without a closing separator.
    std::string fs2004_simulator(const std::string& folder, std::size_t airports = 20) const {
        const tools::SampleResult made =
            tools::make_fs2004_sample(folder, RUNVALE_DATA_DIR, airports);
        EXPECT_EQ(made.error, tools::SampleError::None) << made.detail;
        return folder;
    }
    std::string env() const {
        return "RUNVALE_LOCK_DIR=" + word(locks_) + " WINEPREFIX=" + word(dir_.path() + "wine");
    }
    Generated generated(const std::string& folder) const {
        Generated g;
        g.program = install(folder);
        const std::string simulator = fs2004_simulator(dir_.path() + "FS9");
        const Ran set_up = run(g.program + "Runvale", {"--setup", simulator}, env());
        EXPECT_EQ(set_up.code, 0) << set_up.output;
        const auto airports = platform::read_lines(g.program + "airports_FS2004.txt");
        const auto aircraft = platform::read_lines(g.program + "aircrafts_FS2004.txt");
        if (!airports || airports->size() < 3 || !aircraft || aircraft->empty()) {
            ADD_FAILURE() << "no lists after the set-up";
            return g;
        }
        std::vector<std::string> used_airports(airports->size(), "0");
        std::fill_n(used_airports.begin(), 3, "1");
        std::vector<std::string> used_aircraft(aircraft->size(), "0");
        used_aircraft[0] = "1";
        EXPECT_TRUE(platform::write_lines(g.program + "airports_used.ini", used_airports));
        EXPECT_TRUE(platform::write_lines(g.program + "aircrafts_used.ini", used_aircraft));
        g.airport = airports->front().substr(0, airports->front().find(','));
        g.traffic = simulator + "/Scenery/World/Scenery/Traffic_" + g.airport + ".bgl";
        const Ran first = run(g.program + "Runvale", {"--generate", "--airport", g.airport}, env());
        EXPECT_EQ(first.code, 0) << first.output;
        return g;
    }

    TempDir dir_{"runvale headless"};
    std::string locks_ = dir_.mkdir("locks");
};

// Every command-line error of the builder ends the program without a display: the box's text
// goes to the error output, then the automatic run or the end for want of a window.
TEST_F(Headless, BuilderCommandLineErrorsEndWithoutADisplay) {
    const std::string quarnel = dir_.path() + "Quarnel";
    fs::copy_file(QUARNEL_PATH, quarnel);
    const std::string long_folder = "/df" + dir_.path() + std::string(262, 'f');
    const struct {
        std::vector<std::string> arguments;
        int code;
        const char* said;
    } cases[] = {
        {{"/c4", "/c4x"},
         1,
         "Unknown command line argument\nor argument in bad format :\n' /c4x '"},
        {{"/df"}, 3, "' /df '"},
        {{"/df\"\""}, 3, "' /df\"\" '"},
        {{"/df\"/tmp/a b"}, 3, "Closing quote ( \" ) missing"},
        {{"/c4", long_folder}, 1, "Unknown command line argument"},
        {{"/bogus"}, 3, "' /bogus '"},
        {{}, 3, "no display"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "no arguments" : c.arguments.front());
        const Ran ran = run(quarnel, c.arguments, env(), 20);
        EXPECT_EQ(ran.code, c.code) << ran.output;
        EXPECT_EQ(contains(ran.output, c.said), "") << ran.output;
    }
}

TEST_F(Headless, GeneratorWindowWithoutADisplaySaysWhatRunsWithout) {
    for (const char* name : {"Runvale", "runvale_x"}) {
        SCOPED_TRACE(name);
        const std::string program = dir_.path() + name;
        fs::copy_file(std::string(name) == "Runvale" ? RUNVALE_PATH : RUNVALE_X_PATH, program);
        for (const std::string display : {"", "DISPLAY=:97"}) {
            const Ran ran = run(program, {}, env() + " " + display, 20);
            EXPECT_EQ(ran.code, 5) << ran.output;  // not 134: the toolkit never aborts
            EXPECT_EQ(contains(ran.output, "no display"), "") << ran.output;
            EXPECT_EQ(contains(ran.output, "--setup and --generate run without one"), "");
        }
    }
}

// A program folder longer than the builder's folder limit: the builder refuses its /df, the
// set-up ends and says that no airport list was written.
TEST_F(Headless, SetUpEndsWhenTheBuilderRefusesALongProgramFolder) {
    std::string folder = dir_.path() + "long";
    while (folder.size() + 41 < 275) folder += "/" + std::string(40, 'p');
    folder += "/" + std::string(275 - folder.size() - 1, 'q');
    ASSERT_EQ(folder.size(), 275u);
    const std::string program = install(folder);
    const std::string simulator = fs2004_simulator(dir_.path() + "FS9");

    const Ran ran = run(program + "Runvale", {"--setup", simulator}, env());
    ASSERT_NE(ran.code, kTimedOut) << ran.output;
    EXPECT_EQ(contains(ran.output, "Unknown command line argument"), "") << ran.output;
    EXPECT_EQ(contains(ran.output, "has written no airport list"), "") << ran.output;
}

// A FIFO, or a link to an endless device, in place of an aircraft.cfg, a flight-model file or
// a scenery file is skipped like an unreadable file; the rest is read.
TEST_F(Headless, SpecialFilesInTheSimulatorAreSkipped) {
    const std::string program = install(dir_.path() + "Runvale Program");
    const std::string simulator = fs2004_simulator(dir_.path() + "FS9");
    std::vector<std::string> models;
    for (const auto& entry : platform::list_directory(simulator + "/Aircraft")) {
        if (entry.is_directory) models.push_back(simulator + "/Aircraft/" + entry.name + "/");
    }
    ASSERT_GE(models.size(), 4u);
    // Their titles must not reach the catalogue.
    std::vector<std::string> broken_titles;
    for (int i = 0; i < 3; ++i) {
        const auto config =
            platform::read_lines(models[i] + "aircraft.cfg", platform::LineBreaks::CrOrLf);
        ASSERT_TRUE(config);
        for (const auto& line : *config) {
            if (line.rfind("title=", 0) == 0) broken_titles.push_back(line.substr(6) + ",");
        }
    }
    ASSERT_FALSE(broken_titles.empty());
    const auto fifo = [](const std::string& path) {
        fs::remove(path);
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
    };
    const auto endless = [](const std::string& path) {
        fs::remove(path);
        ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0) << path;
    };
    fifo(models[0] + "aircraft.cfg");
    for (const auto& entry : platform::list_matching(models[1], "*.air")) {
        fifo(models[1] + entry.name);
    }
    endless(models[2] + "aircraft.cfg");
    const std::string scenery = simulator + "/Scenery/World/Scenery/";
    fifo(scenery + "fifo.bgl");
    endless(scenery + "zero.bgl");

    const Ran ran = run(program + "Runvale", {"--setup", simulator}, env());
    ASSERT_EQ(ran.code, 0) << ran.output;
    const auto airports = platform::read_lines(program + "airports_FS2004.txt");
    ASSERT_TRUE(airports);
    EXPECT_EQ(airports->size(), 20u);
    const auto catalogue = platform::read_lines(program + "aircrafts_FS2004.txt");
    ASSERT_TRUE(catalogue);
    EXPECT_FALSE(catalogue->empty());
    for (const auto& line : *catalogue) {
        for (const auto& title : broken_titles) EXPECT_NE(line.rfind(title, 0), 0u) << line;
    }
}

// A folder name that a command line or a settings file cannot carry is refused before
// anything runs, and named; another odd but legal name is carried intact.
TEST_F(Headless, OddFolderNamesAreRefusedOrCarried) {
    const std::string simulator = fs2004_simulator(dir_.path() + "FS9");
    const struct {
        const char* folder;
        const char* said;
    } refused[] = {
        {"Run\"vale", "a double quote"},
        {"Run\\vale", "a backslash"},
        {"Run\nvale", "a line feed"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.said);
        const std::string program = dir_.mkdir(c.folder);
        fs::copy_file(RUNVALE_PATH, program + "Runvale");
        const Ran ran = run(program + "Runvale", {"--setup", simulator}, env());
        EXPECT_EQ(ran.code, 1) << ran.output;
        EXPECT_EQ(contains(ran.output, "The program folder holds " + std::string(c.said)), "")
            << ran.output;
        EXPECT_EQ(contains(ran.output, program), "") << ran.output;
        EXPECT_FALSE(fs::exists(program + "fspath.ini"));
    }

    // The simulator folder is checked as the set-up's answer.
    const std::string odd_simulator = fs2004_simulator(dir_.path() + "FS9\nold");
    const std::string program = install(dir_.path() + "Run$vale 'x' %&(1)");
    Ran ran = run(program + "Runvale", {"--setup", odd_simulator}, env());
    EXPECT_EQ(ran.code, 1) << ran.output;
    EXPECT_EQ(contains(ran.output, "The simulator folder holds a line feed"), "") << ran.output;
    EXPECT_FALSE(fs::exists(program + "fspath.ini"));

    ran = run(program + "Runvale", {"--setup", simulator}, env());
    EXPECT_EQ(ran.code, 0) << ran.output;
    const auto airports = platform::read_lines(program + "airports_FS2004.txt");
    ASSERT_TRUE(airports) << ran.output;
    EXPECT_EQ(airports->size(), 20u);
}

// A lock folder of another user is not a running copy: the programs name the lock file and the
// reason and end; a runtime folder kept from another user is passed over.
TEST_F(Headless, LockFolderOfAnotherUserIsNamedNotTakenForARunningCopy) {
    const std::string program = install(dir_.path() + "Runvale Program");
    ASSERT_EQ(::chown(locks_.c_str(), kOtherUser, kOtherUser), 0);

    Ran ran = run(program + "Runvale", {"--generate"}, env());
    EXPECT_EQ(ran.code, 1) << ran.output;
    EXPECT_EQ(contains(ran.output, "The lock against a second copy cannot be taken: " + locks_), "")
        << ran.output;
    EXPECT_EQ(contains(ran.output, "owned by another user (uid 4242)"), "") << ran.output;
    EXPECT_EQ(ran.output.find("running already"), std::string::npos) << ran.output;

    ran = run(program + "zandor/Quarnel", {"/c4"}, env());
    EXPECT_EQ(ran.code, 6) << ran.output;
    EXPECT_EQ(contains(ran.output, "owned by another user (uid 4242)"), "") << ran.output;

    // Without an override the lock goes to the user's own folder, not to another's runtime one.
    const std::string other_runtime = dir_.mkdir("run-user-4242");
    ASSERT_EQ(::chmod(other_runtime.c_str(), 0700), 0);
    ASSERT_EQ(::chown(other_runtime.c_str(), kOtherUser, kOtherUser), 0);
    ran = run(program + "Runvale", {"--generate"},
              "-u RUNVALE_LOCK_DIR XDG_RUNTIME_DIR=" + word(other_runtime) +
                  " TMPDIR=" + word(dir_.path()));
    EXPECT_EQ(ran.output.find("lock"), std::string::npos) << ran.output;
    EXPECT_TRUE(fs::exists(dir_.path() + "runvale-" + std::to_string(::getuid()) + "/Runvale-" +
                           std::to_string(::getuid()) + ".lock"));
    ::chown(locks_.c_str(), ::getuid(), ::getgid());
}

// The program folder of generated(), its compiler replaced by a script.
struct HangingCompiler {
    Headless::Generated g;
    std::optional<std::string> installed;  // the traffic installed before
    std::string compiler;
    std::string sleeper;  // where the script's endless child leaves its process id
    // Script text that starts that child and waits for it; neither holds this test's output
    // open, so that a run left behind cannot keep the test waiting.
    std::string hang;

    void use(const std::string& script) const {
        fs::remove(sleeper);
        ASSERT_TRUE(platform::write_file(compiler, "#!/bin/sh\n" + script + "\n"));
        ASSERT_EQ(::chmod(compiler.c_str(), 0755), 0);
    }
    // The traffic as it was, and the compiler's child ended.
    void check_left_as_it_was() const {
        EXPECT_EQ(platform::read_file(g.traffic), installed);
        const auto pid = platform::read_lines(sleeper, platform::LineBreaks::CrOrLf);
        ASSERT_TRUE(pid && !pid->empty());
        EXPECT_TRUE(gone(std::stoi(pid->front()))) << "the compiler's child outlived the run";
    }
};

HangingCompiler hanging_compiler(const Headless::Generated& g, const std::string& folder) {
    HangingCompiler h{
        g, platform::read_file(g.traffic), g.program + "zandor/zandor", folder + "sleeper.pid", {}};
    h.hang = "exec 2>/dev/null; sleep 1000 & echo $! > " + word(h.sleeper) + "; wait";
    EXPECT_TRUE(h.installed);
    fs::rename(h.compiler, h.compiler + ".real");
    return h;
}

// A compiler that never ends is ended at the time limit with everything it started: the
// message names it and the limit, the run ends with code 2, and the traffic installed before
// is as it was, also when the compiler had begun to overwrite it.
TEST_F(Headless, CompilerThatNeverEndsIsEndedAtTheTimeLimit) {
    const HangingCompiler h =
        hanging_compiler(generated(dir_.path() + "Runvale Program"), dir_.path());
    const struct {
        const char* name;
        std::string script;
    } cases[] = {
        {"first run", h.hang},
        {"installing run, the installed file begun",
         "case \"$*\" in *\" /na \"*) printf partial > " + word(h.g.traffic) + "; " + h.hang +
             ";; *) exec \"$0.real\" \"$@\" ;; esac"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        h.use(c.script);
        const Ran ran =
            run(h.g.program + "Runvale",
                {"--generate", "--airport", h.g.airport, "--time-limit", "2"}, env(), 30);
        EXPECT_EQ(ran.code, 2) << ran.output;
        EXPECT_EQ(contains(ran.output, h.compiler + "\ndid not end within the time limit of 2 "
                                                    "seconds and was ended."),
                  "")
            << ran.output;
        EXPECT_TRUE(
            platform::list_matching(h.g.program + "zandor", "*_" + h.g.airport + ".txt").empty());
        h.check_left_as_it_was();
    }
}

// A request to terminate (or Ctrl+C) during a compiler run cancels the generation: the compiler
// is ended with its child, the installed traffic stays as it was, and the run ends with code 2.
TEST_F(Headless, InterruptedGenerationEndsTheCompiler) {
    const HangingCompiler h =
        hanging_compiler(generated(dir_.path() + "Runvale Program"), dir_.path());
    h.use(h.hang);
    const std::string script = "env -u DISPLAY -u WAYLAND_DISPLAY " + env() + " " +
                               word(h.g.program + "Runvale") + " --generate --airport " +
                               h.g.airport + " & p=$!; while [ ! -s " + word(h.sleeper) +
                               " ]; do sleep 0.05; done; kill -TERM $p; wait $p; echo \"code $?\"";
    const auto [code, output] = test_support::shell("timeout 60 sh -c " + word(script) + " 2>&1");
    EXPECT_EQ(code, 0) << output;
    EXPECT_EQ(contains(output, "The generation was cancelled."), "") << output;
    EXPECT_EQ(contains(output, "code 2"), "") << output;
    h.check_left_as_it_was();
}

// --picture writes a new file or replaces a regular one. A name that stands for anything else
// is refused with code 2 and left as it was; the traffic stays installed.
TEST_F(Headless, PictureReplacesOnlyARegularFile) {
    const Generated g = generated(dir_.path() + "Runvale Program");
    const std::string kept = dir_.path() + "kept.txt";
    ASSERT_TRUE(platform::write_file(kept, "kept"));
    const std::string pictures = dir_.mkdir("pictures");
    const struct {
        const char* name;
        std::string path;
        int code;
        const char* said;  // how the message names what lies there
    } cases[] = {
        {"new file", pictures + "new.png", 0, ""},
        {"regular file", kept, 0, ""},
        {"FIFO", pictures + "fifo", 2, "a FIFO"},
        {"symbolic link", pictures + "link.png", 2, "a symbolic link"},
        {"folder", pictures + "folder.png", 2, "a folder"},
        {"device", pictures + "null", 2, "a device"},
        {"the running program", g.program + "Runvale", 2, "this running program"},
    };
    ASSERT_EQ(::mkfifo(cases[2].path.c_str(), 0600), 0);
    const std::string linked = dir_.path() + "linked.txt";
    ASSERT_TRUE(platform::write_file(linked, "linked"));
    ASSERT_EQ(::symlink(linked.c_str(), cases[3].path.c_str()), 0);
    fs::create_directory(cases[4].path);
    // A device node of the test's own, standing for the system's.
    const bool device = ::mknod(cases[5].path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    for (const auto& c : cases) {
        if (std::string(c.name) == "device" && !device) continue;  // needs the right to make one
        SCOPED_TRACE(c.name);
        struct stat before {};
        ::lstat(c.path.c_str(), &before);
        const Ran ran = run(g.program + "Runvale",
                            {"--generate", "--airport", g.airport, "--picture", c.path}, env());
        EXPECT_EQ(ran.code, c.code) << ran.output;
        EXPECT_EQ(contains(ran.output, "Installed " + g.traffic), "") << ran.output;
        if (c.code == 0) {
            EXPECT_EQ(contains(ran.output, "Picture " + c.path), "") << ran.output;
            EXPECT_TRUE(platform::read_file(c.path).value_or("").starts_with("\x89PNG"));
            continue;
        }
        EXPECT_EQ(contains(ran.output, c.path + " is " + c.said + ";"), "") << ran.output;
        struct stat after {};
        ASSERT_EQ(::lstat(c.path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    }
    EXPECT_EQ(platform::read_file(linked), "linked");
}

// A display that lets the program's probe in and then refuses every connection: the toolkit's
// own connection fails, as with a server at its client limit or one that has gone away.
class OneShotDisplay {
  public:
    OneShotDisplay() {
        ::mkdir("/tmp/.X11-unix", 01777);
        for (number_ = 150; number_ < 250; ++number_) {
            if (!fs::exists(socket_path())) break;
        }
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = socket_path();
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 4) != 0) {
            ADD_FAILURE() << "no display socket at " << path;
            return;
        }
        server_ = std::thread([this] { serve_one(); });
    }
    ~OneShotDisplay() {
        ::shutdown(listener_, SHUT_RDWR);
        if (server_.joinable()) server_.join();
        if (client_ >= 0) ::close(client_);
        ::close(listener_);
        fs::remove(socket_path());
    }
    std::string name() const { return ":" + std::to_string(number_); }

  private:
    std::string socket_path() const { return "/tmp/.X11-unix/X" + std::to_string(number_); }
    // Accepts one client and answers its connection set-up with a server of no screens, the
    // least a client takes for a working display; then the display is gone.
    void serve_one() {
        client_ = ::accept(listener_, nullptr, nullptr);
        // Without its socket file no later client finds the display.
        fs::remove(socket_path());
        if (client_ < 0) return;
        // The client's request first: byte order, version, then the lengths of the
        // authorization name and data, each padded to four bytes.
        std::array<unsigned char, 12> request{};
        if (!read_all(request.data(), request.size())) return;
        const auto padded = [&](int at) {
            return (request[at] + 256 * request[at + 1] + 3) / 4 * 4;
        };
        std::vector<unsigned char> authorization(static_cast<size_t>(padded(6) + padded(8)));
        if (!read_all(authorization.data(), authorization.size())) return;
        const std::array<unsigned char, 40> setup = {
            1,    0,    11,   0,
            0,    0,    8,    0,     // success, protocol 11.0, 8 words follow
            0,    0,    0,    0,     // release
            0,    0,    0x20, 0,     // resource id base
            0xff, 0xff, 0x1f, 0,     // resource id mask
            0,    0,    0,    0,     // motion buffer size
            0,    0,    0xff, 0xff,  // vendor length 0, maximum request length
            0,    0,    0,    0,
            32,   32,   8,    255,  // no screens, no formats, byte orders, units, keycodes
            0,    0,    0,    0};   // pad
        [[maybe_unused]] const ssize_t sent = ::write(client_, setup.data(), setup.size());
    }
    bool read_all(unsigned char* bytes, size_t size) const {
        while (size > 0) {
            const ssize_t n = ::read(client_, bytes, size);
            if (n <= 0) return false;
            bytes += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    int number_ = 0;
    int listener_ = -1;
    int client_ = -1;
    std::thread server_;
};

// The display answered the probe but refuses the toolkit's own connection: the window start
// ends with code 5 and says why, and never aborts.
TEST_F(Headless, WindowStartEndsWhenTheDisplayRefusesTheToolkit) {
    // The generator ends with its "no display" code, Quarnel with its own (3).
    const struct {
        const char* name;
        const char* built;
        int code;
    } programs[] = {{"Runvale", RUNVALE_PATH, 5}, {"Quarnel", QUARNEL_PATH, 3}};
    for (const auto& p : programs) {
        SCOPED_TRACE(p.name);
        const std::string program = dir_.path() + p.name;
        fs::copy_file(p.built, program);
        const OneShotDisplay display;
        const Ran ran = run(program, {}, env() + " DISPLAY=" + display.name(), 20);
        EXPECT_EQ(ran.code, p.code) << ran.output;  // not 134
        EXPECT_EQ(contains(ran.output, std::string(p.name) + ": the window cannot be shown: "), "")
            << ran.output;
    }
}

}  // namespace
