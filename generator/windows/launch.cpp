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

    if (refuse_running_simulator(context, services.find_simulator) == Flow::EndNow) {
        launched.outcome = LaunchOutcome::SimulatorRunning;
        return launched;
    }
    prepare_program_folder(context, services.program_folder);
    auto lock = claim_single_instance(context.edition);
    if (!lock) {
        launched.outcome = LaunchOutcome::SecondCopy;
        return launched;
    }
    launched.lock = std::make_unique<platform::SingleInstance>(std::move(*lock));
    init_common_controls();
    std::string main_airport = read_stored_main_airport(context);
    launched.window = std::make_unique<Startseite>(context);
    if (locate_simulator(context, services.first_start_setup) == Flow::EndNow) {
        launched.window.reset();
        launched.outcome = LaunchOutcome::EndedInSetup;
        return launched;
    }

    StartValues values = load_start_values(context, std::move(main_airport));
    for (const auto& missing : values.missing_lists) {
        context.ui.message("Break", missing + " not found ! ");
    }
    launched.window->fill(std::move(values));
    launched.window->show();
    launched.window->findChild<QWidget*>("Picture1")->setFocus(Qt::OtherFocusReason);
    if (services.own_dialogs) services.own_dialogs(launched.window.get());
    return launched;
}

}  // namespace generator
