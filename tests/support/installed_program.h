// A program folder laid out as the installation lays it out (the compiler folder zandor/ with
// the built airport list builder copied in, the shipped settings file), below a folder whose
// path holds a blank, and sample simulators beside it: for the tests that run the first-start
// set-up and the list refresh with the real builder and the real aircraft scan.
// Needs QUARNEL_PATH (the built builder) and RUNVALE_DATA_DIR (the shipped data folder).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "tests/support/environment.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_sim.h"

namespace test_support {

// Programs started by the test keep their instance locks in a folder of this process, read no
// Wine registry of the user and open no window on a display.
inline void isolate_started_programs() {
    static const TempDir locks("runvale locks");
    static const TempDir wine("runvale wine");
    set_environment("RUNVALE_LOCK_DIR", locks.path());
    set_environment("WINEPREFIX", wine.path());
    set_environment("QT_QPA_PLATFORM", "offscreen");
}

// The lines of a file, or {"<missing>"}.
inline std::vector<std::string> lines_of(const std::string& path) {
    return platform::read_lines(path).value_or(std::vector<std::string>{"<missing>"});
}

struct InstalledProgram {
    enum class Builder { Copied, Missing };

    explicit InstalledProgram(Builder builder = Builder::Copied) {
        isolate_started_programs();
        dir.write("Runvale Program/zandor/zandor.ini", read_data("zandor/zandor.ini"));
        if (builder == Builder::Copied) {
            // Under its own name: Quarnel.exe on Windows.
            std::filesystem::copy_file(QUARNEL_PATH,
                                       compiler + platform::file_name_of(QUARNEL_PATH));
        }
    }

    // An FS2004-like simulator with `airports` airports of the shipped list (EDDF among them)
    // and its AI aircraft; returns its folder without a trailing separator, as a chooser
    // answers.
    std::string fs2004_simulator(std::size_t airports = 20) const {
        const std::string folder = dir.path() + "Flight Simulator 9";
        check(tools::make_fs2004_sample(folder, RUNVALE_DATA_DIR, airports));
        return folder;
    }
    // An FSX-like simulator with its AI aircraft below SimObjects/Airplanes.
    std::string fsx_simulator(std::size_t airports = 20) const {
        const std::string folder = dir.path() + "Microsoft Flight Simulator X";
        check(tools::make_fsx_sample(folder, RUNVALE_DATA_DIR, airports));
        return folder;
    }

    TempDir dir{"runvale setup"};
    std::string program = dir.mkdir("Runvale Program");
    std::string compiler = dir.mkdir("Runvale Program/zandor");

  private:
    static std::string read_data(const std::string& name) {
        auto text = platform::read_file(std::string(RUNVALE_DATA_DIR) + "/" + name);
        if (!text) throw std::runtime_error("missing shipped file " + name);
        return *text;
    }
    static void check(const tools::SampleResult& result) {
        if (result.error != tools::SampleError::None) {
            throw std::runtime_error("sample simulator not written: " + result.detail);
        }
    }
};

}  // namespace test_support
