// make_sample_sim: writes the sample simulators (see docs/sample-sim.md).
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/sample_sim.h"

#ifndef RUNVALE_SOURCE_DATA
// The data folder used when the build defines none; parse_sample_command falls back to it unless
// --data names another.
#define RUNVALE_SOURCE_DATA "data"
#endif

namespace {

// Turns an error into a message around its path. None breaks out of the switch and yields an empty
// string, but report never passes it.
std::string describe(tools::SampleError error, const std::string& detail) {
    switch (error) {
        case tools::SampleError::None:
            break;
        case tools::SampleError::FolderNotEmpty:
            return detail + " exists and is not an empty folder; name a new folder";
        case tools::SampleError::NoAirportData:
            return "cannot use the airport list " + detail;
        case tools::SampleError::TooFewAirports:
            return "the airport list " + detail + " holds fewer airports than asked for";
        case tools::SampleError::NotWritten:
            return "cannot write " + detail;
    }
    return {};
}

// Prints what was written, or why not; the exit code of the result.
int report(std::string_view edition, const std::string& folder, const tools::SampleResult& r) {
    // A failed sample prints one line and exits with the code exit_code_of gives; for example,
    // TooFewAirports shares code 4 with NoAirportData.
    if (r.error != tools::SampleError::None) {
        std::cerr << "make_sample_sim: " << describe(r.error, r.detail) << "\n";
        return static_cast<int>(tools::exit_code_of(r.error));
    }
    std::cout << "Wrote the " << edition << " sample simulator to " << folder << ": ";
    // The airport count is printed only when scenery files were counted.
    if (r.scenery_files > 0) {
        std::cout << r.airports << " airports in " << r.scenery_files << " scenery files, ";
    }
    std::cout << r.aircraft << " aircraft folders\n";
    return 0;
}

int run(const std::vector<std::string>& arguments) {
    const auto parsed = tools::parse_sample_command(arguments, RUNVALE_SOURCE_DATA);
    if (parsed.help) {
        std::cout << tools::kSampleUsage;
        return 0;
    }
    if (!parsed.command) {
        std::cerr << "make_sample_sim: " << parsed.error << "\n" << tools::kSampleUsage;
        return static_cast<int>(tools::SampleExit::BadCommandLine);
    }
    const tools::SampleCommand& c = *parsed.command;
    // The FS2004 sample is written before the FSX one. If it fails, its exit code is returned at
    // once and the FSX folder is never touched.
    if (!c.fs2004_folder.empty()) {
        const int code =
            report("FS2004", c.fs2004_folder,
                   tools::make_fs2004_sample(c.fs2004_folder, c.data_folder, c.airports));
        if (code != 0) return code;
    }
    if (!c.fsx_folder.empty())
        return report("FSX", c.fsx_folder,
                      tools::make_fsx_sample(c.fsx_folder, c.data_folder, c.airports));
    // Reached only after a successful FS2004-only run, because parsing refuses a command that
    // names neither folder.
    return 0;
}

}  // namespace

// Any exception escaping run, such as a failed allocation, is printed and ends the program with
// the NotWritten code, 5.
int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "make_sample_sim: " << e.what() << "\n";
    }
    return static_cast<int>(tools::SampleExit::NotWritten);
}
