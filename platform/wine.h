// Running Windows programs through Wine: the loader and the prefix to use, the prefix's drive
// map that turns this system's paths into the Windows paths a Windows program understands, and
// the environment its start gets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"
#include "platform/wine_start/wine_start_protocol.h"

namespace platform {

// One drive of a prefix: its letter (lower case) and the folder it stands for, canonical and
// without a trailing separator ("/" for the root).
struct WineDrive {
    char letter = 'c';
    std::string folder;
    bool operator==(const WineDrive&) const = default;
};

// The drives of a prefix, in letter order.
struct DriveMap {
    std::vector<WineDrive> drives;
};

// The links "<letter>:" in the prefix's dosdevices folder, each with its canonical target;
// links whose target is missing are left out. A prefix that Wine has not made yet gets Wine's
// first drives: c: its drive_c, z: the root.
DriveMap read_drive_map(std::string_view prefix);

// CodePage: where Windows programs run directly, a character of the path that the code page
// they read (the system's ANSI code page) lacks.
enum class WindowsPathError { None, NoDrive, Character, CodePage };

struct WindowsPath {
    std::string text;  // "C:\..." in UTF-8; empty on an error
    WindowsPathError error = WindowsPathError::None;
};

// The Windows path of a path of this system: the canonical path (links and ".." resolved as
// far as the path exists) under the drive with the longest folder, the lowest letter on a tie;
// a trailing separator is kept. Refused when no drive covers the path, or a name in it holds a
// character that Windows names cannot hold (< > : " | ? * \ and control characters) or that
// code page 1252 lacks.
WindowsPath to_windows_path(const DriveMap& drives, std::string_view path);
// The path of this system for a Windows path "X:\..." (UTF-8) on a drive of the map.
std::optional<std::string> to_native_path(const DriveMap& drives, std::string_view windows_path);
// True for text of the form "X:\" or "X:/" followed by anything.
bool is_windows_path(std::string_view text);

// Whether Windows programs run directly on this system (Windows), not through Wine.
bool windows_programs_run_natively();
// A path of this system as a Windows program reads it: to_windows_path where Windows programs
// run through Wine; where they run directly the path as it stands, refused when the code page
// they read lacks one of its characters.
WindowsPath windows_program_path(const DriveMap& drives, std::string_view path);
// A folder value of a Windows program's settings (in the code page it reads) as a path of this
// system; nothing when it is not a Windows path, or (through Wine) on no drive of the map.
std::optional<std::string> path_of_windows_value(const DriveMap& drives, std::string_view value);

struct WineSetup {
    std::string loader;         // the program that runs Windows programs; empty when not found
    std::string wine_variable;  // the value of WINE when it is set
    std::string prefix;         // absolute; empty when no prefix is usable
    std::optional<std::string> prefix_problem;  // why the prefix is not usable, when it is not
    DriveMap drives;
};

// The loader is $WINE when set (a path, or a name looked up on PATH), else "wine" on PATH. The
// prefix is wine_prefix_for(simulator_folder) (platform/wine_prefix.h): $WINEPREFIX when set
// (it must be absolute), else the prefix whose drive_c holds the simulator folder, else ~/.wine.
WineSetup find_wine(std::string_view simulator_folder);

// The environment entries (NAME=VALUE) a start through Wine adds to this program's own: the
// prefix, the command line for the line-delivery helper as the hexadecimal digits of its
// bytes, Wine's messages off unless WINEDEBUG is set, a UTF-8 character type when the locale
// has none (Wine names files by it), and for a prefix not made yet no add-on installers, which
// would wait for an answer.
std::vector<std::string> wine_environment(const WineSetup& wine, std::string_view command_line);

// Starts `helper` (a path of this system) through the loader with the Wine environment for
// `command_line`, input from the null device and Wine's output appended to `log_file`; nothing
// when the loader cannot be started.
std::optional<Process> start_through_wine(const WineSetup& wine, const std::string& helper,
                                          std::string_view command_line,
                                          const std::string& log_file);

// The helpers, built for 64-bit and 32-bit Windows, that start a command line byte for byte.
inline constexpr std::string_view kWineStartHelper = "runvale_start.exe";
inline constexpr std::string_view kWineStartHelper32 = "runvale_start32.exe";
// What the helpers answer to "--probe" (kWineProbeOption).
inline constexpr std::string_view kWineProbeOption = RUNVALE_START_PROBE_OPTION;
inline constexpr int kWineProbeAnswer = RUNVALE_START_PROBE_ANSWER;
// What the helpers end with when the program of the line cannot be started.
inline constexpr int kWineNotStarted = RUNVALE_START_NOT_STARTED;

}  // namespace platform
