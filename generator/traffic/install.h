// The second half of a generation: points the traffic compiler's settings at the input files,
// runs the compiler, re-times the flight plans so that every aircraft lands at its slot, has the
// traffic file installed in the world scenery folder and deletes the intermediate files.
// The outside programs run through the runner passed in; nothing here shows a message.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/editions/edition.h"
#include "generator/traffic/command_lines.h"
#include "generator/traffic/generation_summary.h"
#include "generator/traffic/left_out.h"
#include "generator/traffic/random_source.h"
#include "generator/traffic/retiming.h"

namespace generator {

struct InstallRequest {
    const Edition* edition = nullptr;  // required
    std::string program_folder;        // ends in a separator
    std::string simulator_folder;      // ends in a separator
    std::string main_airport;          // text of hauptflughafen, unchanged
    std::string time_on_ground;        // text of time_ground
    // For the words of the plans left out; may be empty. Its time on ground and installing
    // program are the request's.
    PlanFacts facts;
};

// The world scenery folder of a simulator folder, ending in a separator.
std::string world_scenery_folder(std::string_view simulator_folder);
// "Traffic_" + main airport + ".bgl" in the world scenery folder.
std::string installed_traffic_file(std::string_view simulator_folder,
                                   std::string_view main_airport);

enum class InstallStatus {
    Installed,           // every step ran; the traffic file lies in the world scenery folder
    ProgramsUnusable,    // a Windows program cannot be run (no Wine, ...); nothing was run
    SettingsFailed,      // the compiler's settings file could not be read or replaced
    CompilerNotStarted,  // the first compile run could not be started; nothing was changed
    FlightPlansMissing,  // the first compile run left no flight-plan file
    CompilerFailed,      // the first compile run timed no plan and named no reason; nothing
                         // was installed
    RetimingFailed,      // the flight plans could not be read back or written re-timed
    NothingToInstall,    // every flight plan was left out; summary.left_out says why
    InstallNotStarted,   // the program that installs the traffic file could not be started
    NotInstalled,        // that program ended without writing the installed traffic file anew
    Cancelled,           // the user cancelled a run, which was ended; the installed traffic file
                         // is as it was before the generation, its input files are gone
    TimedOut,            // a run reached its time limit and was ended; the same is left
};

struct InstallOutcome {
    InstallStatus status = InstallStatus::Installed;
    std::string title;                               // message box title when message is set
    std::string message;                             // what the user must know; empty on success
    std::string installed_file;                      // the installed traffic file's path
    std::vector<std::string> missing_intermediates;  // not there when they were to be deleted
    // What was installed: complete when installed(); the plans left out are known once the
    // re-timing has run.
    GenerationSummary summary;
    // The plans in the installed traffic, as re-timed; set when installed().
    std::vector<DayPlan> installed_plans;

    bool installed() const { return status == InstallStatus::Installed; }
    bool cancelled() const { return status == InstallStatus::Cancelled; }
};

// Runs the sequence after generate_input_files has written the input files. `random` is the
// generation's source; the FSX edition draws the schedules' flight numbers from it. On every
// way out the generation's input files and the scratch file are gone, and an installed traffic
// file of an earlier generation is left alone unless the installing run has replaced it. Plans
// the compiler did not time, or whose day does not fit, are left out of the re-timed file. The
// generation counts as installed only when the installing run has left a new regular file at
// the installed file's path; only then is the switched-off form (".bgl.bak") deleted. A run that
// the runner ended (cancelled, out of time) ends the generation; when it was the installing
// run, the installed traffic file is put back as it was before that run.
InstallOutcome compile_and_install(const InstallRequest& request, RandomSource& random,
                                   const ProgramRunner& run);

}  // namespace generator
