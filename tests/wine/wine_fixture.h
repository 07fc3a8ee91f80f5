// What the wine tests share: the prefix made by the ctest fixture, a program folder with the
// helpers and a Windows program of ours dropped into its compiler folder, and Windows paths as
// the tests expect them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "generator/startup/shellw.h"
#include "platform/code_page.h"
#include "platform/interaction.h"
#include "platform/text_file.h"
#include "tests/support/temp_dir.h"

namespace wine_tests {

// The shared prefix; the environment of this process points Wine at it, with no display and
// no WINE of the caller.
inline std::string use_shared_prefix() {
    const char* prefix = std::getenv("RUNVALE_TEST_WINEPREFIX");
    if (prefix == nullptr) return {};
    ::setenv("WINEPREFIX", prefix, 1);
    ::unsetenv("WINE");
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    return prefix;
}

// "Z:\..." for a path outside the prefix's drive_c, as Wine's default z: drive names it.
inline std::string on_z(std::string_view path) {
    std::string text = "Z:" + std::filesystem::weakly_canonical(std::string(path)).string();
    if (path.ends_with('/')) text += '/';
    for (char& c : text) c = c == '/' ? '\\' : c;
    return text;
}

inline std::string cp1252(std::string_view utf8) {
    return platform::utf8_to_cp1252(utf8).value_or("<not in code page 1252>");
}

// A program folder and a simulator folder below one temporary folder; the compiler folder
// holds the built helpers and zandor.ini naming the simulator folder.
struct ProgramFolder {
    ProgramFolder(std::string_view program_name, std::string_view simulator_name,
                  const std::string& parent = {})
        : dir(parent.empty() ? std::string("runvale wine") : parent + "/runvale wine"),
          program(dir.mkdir(program_name)),
          compiler(dir.mkdir(std::string(program_name) + "/zandor")),
          simulator(dir.mkdir(simulator_name)),
          world(dir.mkdir(std::string(simulator_name) + "/Scenery/World/Scenery")) {
        drop(START_HELPER, "runvale_start.exe");
        drop(START_HELPER32, "runvale_start32.exe");
        platform::write_lines(
            compiler + "zandor.ini",
            {"[General]", "SelectedAirportsFile = Airports_Temp.txt",
             "SelectedAircraftFile = Aircraft_Temp.txt",
             "SelectedFlightPlansFile = FlightPlans_Temp.txt", "FS2004Folder=" + simulator});
    }

    void drop(const char* built, std::string_view name) const {
        std::filesystem::copy_file(built, compiler + std::string(name),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // What our Windows programs wrote to seen.log, one entry a line.
    std::vector<std::string> seen() const {
        return platform::read_lines(compiler + "seen.log").value_or(std::vector<std::string>{});
    }
    // run_and_wait as the generator runs it, its messages recorded in `ui`.
    generator::ProgramRunner runner(platform::UserInteraction& ui) const {
        return [this, &ui](std::string_view line) {
            const generator::WinePlace place{compiler, simulator};
            return generator::run_and_wait(line, ui, "Runvale", {}, &place);
        };
    }

    test_support::TempDir dir;
    std::string program, compiler, simulator, world;
};

}  // namespace wine_tests
