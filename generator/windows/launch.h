// The start-up procedure of the generator: refuses to run beside a running simulator or a
// second copy, fixes the program folder, locates the simulator (running the first-start set-up
// when needed), fills the main window from the working files and shows it.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "generator/startup/program_context.h"
#include "generator/startup/start.h"
#include "generator/windows/startseite.h"
#include "platform/qt/instance_channel.h"
#include "platform/single_instance.h"

namespace generator {

struct LaunchServices : StartServices {
    // Makes message boxes and the folder chooser owned by this window from now on.
    std::function<void(QWidget* owner)> own_dialogs;
};

enum class LaunchOutcome { Shown, SimulatorRunning, SecondCopy, EndedInSetup, CannotRun };

struct Launched {
    LaunchOutcome outcome = LaunchOutcome::Shown;
    std::unique_ptr<platform::SingleInstance> lock;  // held while the program runs
    std::unique_ptr<QWidget> blind;                  // the hidden window, never shown
    std::unique_ptr<Startseite> window;              // shown when the outcome is Shown
    // Where a second start asks this copy to show its window.
    std::unique_ptr<platform::InstanceChannel> running_copy;
};

// Readies the window toolkit before the first window is made; true when it is ready.
bool init_common_controls();

// A second copy asks the running one to show its window and ends without a message.
Launched launch(ProgramContext& context, const LaunchServices& services);

}  // namespace generator
