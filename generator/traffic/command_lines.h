// The command lines of the outside programs the generator starts, and the runner that starts
// them. For our own programs every program path is written in double quotes, so a program
// folder with a blank in its path starts the right program; a Windows program gets the lines
// its kind expects, with Windows paths and the compiler's own path unquoted. No Qt, no window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "generator/traffic/path_form.h"
#include "platform/result.h"

namespace generator {

// Why the runner ended a program before it ended by itself (or did not start it): the user
// cancelled, or the run took longer than its time limit of `seconds`.
struct RunStop {
    enum class Why { Cancelled, TimedOut };
    Why why = Why::Cancelled;
    int seconds = 0;
    bool operator==(const RunStop&) const = default;
};

// What the runner tells of one run: whether the program started (false after the runner has
// told the user), the status it ended with when it ended normally (through Wine, the low byte
// of the Windows program's exit code), and, when the runner ended it, why. Converts from and to
// the started flag.
struct RunResult {
    bool started = false;
    std::optional<int> status;
    std::optional<RunStop> stopped;

    RunResult(bool started_in = false, std::optional<int> status_in = std::nullopt,  // NOLINT
              std::optional<RunStop> stopped_in = std::nullopt)
        : started(started_in), status(status_in), stopped(stopped_in) {}
    operator bool() const { return started; }  // NOLINT
};

// Starts a program from one command-line text and waits until it has ended. The program uses
// run_and_wait.
using ProgramRunner = std::function<RunResult(std::string_view command_line)>;

// The programs of the compiler folder that a generation starts.
inline constexpr std::string_view kCompilerProgram = "zandor.exe";
inline constexpr std::string_view kDatabaseBuilderProgram = "TrafficDatabaseBuilder.exe";

// The traffic compiler's run with the compiler folder as its source. Every path goes through
// `form`; the line fails as the first path that has no Windows form fails.
platform::Result<std::string> compiler_command_line(std::string_view compiler_folder,
                                                    std::string_view target_folder,
                                                    bool keep_arrivals,
                                                    const PathForm& form = PathForm());
// The FSX edition's database builder: its inputs in the compiler folder, the countries file and
// its log in the program folder. Paths and failure as above.
platform::Result<std::string> database_builder_command_line(std::string_view program_folder,
                                                            std::string_view compiler_folder,
                                                            std::string_view installed_file,
                                                            const PathForm& form = PathForm());
// The airport list builder's automatic run for the edition's simulator (/c4 FS2004, /cx FSX),
// writing its list (and in FSX the airport database) into the program folder.
std::string airport_list_builder_command_line(std::string_view program_folder, bool fsx = false);

}  // namespace generator
