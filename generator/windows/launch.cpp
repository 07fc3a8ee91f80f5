/*
 * Creates the hidden owner window, then runs the shared start-up with a callback that readies the
 * toolkit and makes the main window, and acts on the outcome. Every outcome except Ready returns
 * early, with the single-instance lock already moved into the result. Only Ready opens the channel
 * through which a later copy asks this window to show, fills the window from the working files and
 * shows it. Dialog ownership moves from the hidden window to the main window at the very end, so
 * message boxes raised during start-up still have an owner.
 */
#include "generator/windows/launch.h"

#include "platform/qt/qt_interaction.h"

namespace generator {

bool init_common_controls() {
    return platform::toolkit_ready();
}

Launched launch(ProgramContext& context, const LaunchServices& services) {
    Launched launched;
    launched.blind = std::make_unique<QWidget>();
    launched.blind->setObjectName("blind");
    if (services.own_dialogs) services.own_dialogs(launched.blind.get());

    // The main window is made only if start_up calls this callback, so on the early outcomes
    // `launched.window` may still be empty.
    StartUp start = start_up(context, services, [&] {
        init_common_controls();
        launched.window = std::make_unique<Startseite>(context);
    });
    launched.lock = std::move(start.lock);
    switch (start.outcome) {
        case StartOutcome::Ready:
            break;
        case StartOutcome::SimulatorRunning:
            launched.outcome = LaunchOutcome::SimulatorRunning;
            return launched;
        case StartOutcome::SecondCopy:
            platform::notify_running_copy(
                platform::SingleInstance::channel_name(context.edition.instance_name));
            launched.outcome = LaunchOutcome::SecondCopy;
            return launched;
        case StartOutcome::CannotRun:
            launched.outcome = LaunchOutcome::CannotRun;
            return launched;
        case StartOutcome::EndedInSetup:
            // A set-up that ended the program may already have made the window; it is dropped here
            // so nothing is shown.
            launched.window.reset();
            launched.outcome = LaunchOutcome::EndedInSetup;
            return launched;
    }

    // running_copy is declared after window in Launched, so it is destroyed first and the raw
    // pointer in its callback never outlives the window.
    Startseite* window = launched.window.get();
    launched.running_copy = std::make_unique<platform::InstanceChannel>(
        platform::SingleInstance::channel_name(context.edition.instance_name),
        [window] { window->show_running_copy(); });

    StartValues values = load_start_values(context, std::move(start.main_airport));
    report_missing_lists(context, values);
    launched.window->fill(std::move(values));
    // A set-up in this start tells where its airport list came from.
    if (!context.airport_note.empty()) launched.window->set_status(context.airport_note);
    launched.window->show();
    // The picture takes the starting focus, so no box or list has it when the window appears.
    launched.window->findChild<QWidget*>("Picture1")->setFocus(Qt::OtherFocusReason);
    if (services.own_dialogs) services.own_dialogs(launched.window.get());
    return launched;
}

}  // namespace generator
