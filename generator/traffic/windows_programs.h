// The outside programs of a generation as they will run, and the checks before the first start.
// A program of the compiler folder is our own build, or a Windows program that reads Windows
// paths (run through Wine on Linux, directly on Windows); which one is read from the file at
// every generation, so a program dropped in or taken out counts at once.
#pragma once

#include <string>
#include <string_view>

#include "generator/editions/edition.h"
#include "generator/traffic/command_lines.h"
#include "generator/traffic/path_form.h"
#include "platform/program_kind.h"
#include "platform/result.h"
#include "platform/wine.h"

namespace generator {

struct OutsideProgram {
    std::string path;  // the file the runner starts; empty when none is there
    platform::ProgramHeader header;

    // A Windows program: it reads Windows paths in the code page of Windows programs.
    bool windows() const { return header.kind == platform::ProgramKind::Windows; }
    // A Windows program on a system that runs it through Wine.
    bool through_wine() const { return windows() && !platform::windows_programs_run_natively(); }
};

// The program that a command line naming `path` starts: the Windows program where "name.exe"
// lies, else our own "name".
OutsideProgram outside_program(std::string_view path);

// The two runs of a generation with their command lines, each in its program's form.
struct GenerationPrograms {
    OutsideProgram compiler;   // the traffic compiler, first run (FS2004 edition: both runs)
    OutsideProgram installer;  // the program of the second run
    platform::WineSetup wine;
    PathForm compiler_form;  // also the form of the folder keys in the compiler's settings
    std::string first_run;
    std::string second_run;
};

// Looks the programs up, builds both command lines and checks, for Windows programs, what they
// need before anything runs: Wine, its 32-bit part for a 32-bit program (asked once through
// `run`, with the 32-bit helper), a display for a program with a window, and a Windows form of
// every path they get, in their command line and in the compiler's settings file. Fails with why
// the generation cannot start them; then no program of the generation has run.
platform::Result<GenerationPrograms> prepare_programs(const Edition& edition,
                                                      std::string_view program_folder,
                                                      std::string_view simulator_folder,
                                                      std::string_view installed_file,
                                                      const ProgramRunner& run);

// What Wine tells about a run of a Windows program that left no result, for the message: the
// status it ended with and where Wine's messages are. Empty for our own programs.
std::string wine_cause(const OutsideProgram& program, const RunResult& result,
                       std::string_view compiler_folder);

// The file in the compiler folder that Wine's messages are appended to.
std::string wine_log(std::string_view compiler_folder);
// The helper in the compiler folder that starts a Windows program of `machine` through Wine.
std::string wine_start_helper(std::string_view compiler_folder, platform::WindowsMachine machine);

}  // namespace generator
