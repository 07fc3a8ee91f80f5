// The start module: the file probe, the folder question, the first-start set-up and the steps
// of the start-up that need no window. The start-up procedure over the windows calls these in
// their order.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/startup/program_context.h"
#include "generator/startup/working_files.h"
#include "generator/traffic/install.h"
#include "platform/interaction.h"
#include "platform/single_instance.h"

namespace generator {

// True when a file or folder of that name exists; every error gives false.
bool file_exists(std::string_view path);

// Asks the user for a folder, the chooser opening in `start_folder`; empty text when cancelled.
std::string choose_folder(platform::UserInteraction& ui, std::string_view prompt,
                          std::string_view start_folder);

// The title of a running simulator's window, or empty text.
using SimulatorProbe = std::function<std::string()>;
// Locates the simulator when fspath.ini is missing; EndNow when the user's answer was rejected
// or the set-up could not finish.
using FirstStartSetup = std::function<Flow(ProgramContext&)>;

// The first start: asks for the simulator folder (and, FSX edition, the AI aircraft folder),
// points the traffic compiler (and, FS2004 edition, the airport list builder) at the
// simulator, renews both lists, writes their selection files unselected and, last of all,
// fspath.ini. A rejected answer shows its message titled "Break" and gives EndNow with nothing
// written. A file that cannot be read or written, or an FS2004 builder run that leaves no
// airports, fails the set-up: each cause in a message titled "Break", no fspath.ini, EndNow.
Flow first_start_setup(ProgramContext& context, const ProgramRunner& run);

// A running simulator: its edition's message, titled "Break", and EndNow.
Flow refuse_running_simulator(ProgramContext& context, const SimulatorProbe& probe);

// Clears switch_open, fixes the program folder (with a trailing separator), deletes error.log
// from it and removes the scratch files that crashed writes left there and in the compiler
// folder.
void prepare_program_folder(ProgramContext& context, std::string_view folder);

// The lock that tells a second copy apart: taken, held by another copy, or unavailable.
platform::InstanceClaim claim_single_instance(const Edition& edition);

// A folder whose path a command line or a settings file cannot carry intact (`role` names it:
// "program folder", "simulator folder", ...): its message, titled "Break", and EndNow.
Flow refuse_uncarried_folder(ProgramContext& context, std::string_view role,
                             std::string_view folder);

// Reads fspath.ini into the context; a folder in it that holds a control character ends the
// program after a message naming the file. Without it (the first start) the FS2004 edition first
// deletes its old airport list, then the set-up runs; without a set-up the program ends after
// a message naming the file.
Flow locate_simulator(ProgramContext& context, const FirstStartSetup& setup);

// What the start-up takes from the program around it.
struct StartServices {
    std::string program_folder;  // the folder of the running program
    SimulatorProbe find_simulator;
    FirstStartSetup first_start_setup;
};

// CannotRun: the program folder's path cannot be carried, or the lock cannot be taken; the
// message has been shown.
enum class StartOutcome : std::uint8_t {
    Ready,
    SimulatorRunning,
    SecondCopy,
    EndedInSetup,
    CannotRun
};

struct StartUp {
    StartOutcome outcome = StartOutcome::Ready;
    std::unique_ptr<platform::SingleInstance> lock;  // held while the program runs
    std::string main_airport;                        // line 1 of airport.ini
};

// The start-up steps up to the located simulator, in their order: a program folder whose path
// cannot be carried, the refusal beside a running simulator, the program folder, the single
// instance (a lock that cannot be taken is named with its reason), the stored main airport, then
// `load_main_window` (may be empty), then the simulator's location, with the set-up when
// fspath.ini is missing. Ready when the program goes on.
StartUp start_up(ProgramContext& context, const StartServices& services,
                 const std::function<void()>& load_main_window);

// What the start-up puts into the main window, read from the working files.
struct StartValues {
    std::string main_airport;
    Times times;
    std::string planes_on_ground;
    LoadedList airports;
    LoadedList aircraft;
    int airports_top = 0;                    // the main airport's first entry, else 0
    int aircraft_top = 0;                    // the first checked aircraft, else 0
    std::vector<std::string> missing_lists;  // paths of list files that could not be read
};

// Reads times.ini and both lists with their selection files, checks the main airport's first
// entry and finds the top entries. `main_airport` is line 1 of airport.ini.
StartValues load_start_values(const ProgramContext& context, std::string main_airport);

// One message, titled "Break", for each list file that could not be read.
void report_missing_lists(ProgramContext& context, const StartValues& values);

// Line 1 of airport.ini, or empty text when it cannot be read.
std::string read_stored_main_airport(const ProgramContext& context);

}  // namespace generator
