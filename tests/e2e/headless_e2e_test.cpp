// The programs as scripts and other programs start them: without a display, with special
// files in the simulator's place, in folders whose names are long or odd, and beside lock
// folders of another user. Every program must end by itself, with a code and a reason; each
// run here is bounded by `timeout`, which ends it with 124 otherwise.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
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

class Headless : public ::testing::Test {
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

}  // namespace
