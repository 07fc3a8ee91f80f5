// The values that live as long as the generator runs: its folders, the Traffic Switch flag, the
// edition and the seams to the user and to the window events. One instance, made by the entry
// point and passed to every procedure that needs it; used on the window thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "generator/editions/edition.h"
#include "platform/interaction.h"

namespace generator {

// What a step answers when it may end the program at once (nothing saved).
enum class Flow : std::uint8_t { Continue, EndNow };

// How the runs of other programs may end before their programs end by themselves: the user
// cancels (asked between wait steps), or a run reaches its time limit. The runner then ends the
// program with everything it started.
struct RunControl {
    std::function<bool()> cancel_requested;  // empty: runs cannot be cancelled
    std::optional<int> time_limit_seconds;   // empty: no limit
};

struct ProgramContext {
    ProgramContext(const Edition& edition_in, platform::UserInteraction& ui_in,
                   std::function<void()> dispatch = {})
        : edition(edition_in), ui(ui_in), dispatch_events(std::move(dispatch)) {}

    const Edition& edition;
    platform::UserInteraction& ui;
    // Runs the pending window events; called between the wait steps of run_and_wait.
    std::function<void()> dispatch_events;

    std::string program_folder;    // ends in a separator
    std::string simulator_folder;  // line 1 of fspath.ini, ends in a separator
    std::string aircraft_folder;   // FSX edition: line 2 of fspath.ini
    bool switch_open = false;      // the Traffic Switch dialog is open
    RunControl run_control;        // applies to every run of the program runner
    // FSX edition: where the airport list came from at the last set-up or refresh.
    std::string airport_note;

    // A file directly in the program folder.
    std::string file(std::string_view name) const { return program_folder + std::string(name); }
    // The folder whose subfolders are the aircraft models: the FSX edition's chosen folder, or
    // the folder aircraft inside the FS2004 folder.
    std::string aircraft_folder_in_use() const;
};

}  // namespace generator
