#include "builder/ui/quarnel_program.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "builder/command_line.h"
#include "builder/result_code.h"
#include "builder/ui/automatic_mode.h"
#include "builder/ui/quarnel_window.h"
#include "builder/wine_registry.h"
#include "platform/display.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/qt/instance_channel.h"
#include "platform/qt/qt_interaction.h"
#include "platform/single_instance.h"

namespace quarnel {

namespace {

constexpr std::string_view kInstanceName = "Quarnel";

int Run(int argc, char** argv) {
    // Another program may start the builder on a machine without a screen: the windows then
    // live on the offscreen platform, the automatic run works as anywhere else, and every
    // message goes to the error output, since no box could be answered.
    const bool no_display = !platform::windows_possible();
    if (no_display) qputenv("QT_QPA_PLATFORM", "offscreen");
    const CommandLineResult command_line =
        ParseCommandLine(platform::program_arguments(argc, argv));
    const CommandLineOptions& options = command_line.options;
    const bool collects = options.collect_fs2002 || options.collect_fs2004 || options.collect_fsx;
    // A collection from the command line is another program's step (the generator's set-up and
    // refresh): its output holds Quarnel's own messages, not the toolkit's notes.
    if (collects || no_display) platform::keep_toolkit_notes_off_the_output();

    const std::string channel = platform::SingleInstance::channel_name(kInstanceName);
    const platform::InstanceClaim claim = platform::SingleInstance::acquire(kInstanceName);
    if (claim.status == platform::InstanceClaim::Status::HeldElsewhere) {
        // Another copy runs: it shows its window; this command line is not looked at.
        QCoreApplication application(argc, argv);
        platform::notify_running_copy(channel);
        return static_cast<int>(ResultCode::Success);
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarnel"));
    QApplication::setApplicationVersion(QStringLiteral(QUARNEL_VERSION));
    if (claim.status == platform::InstanceClaim::Status::Unavailable) {
        platform::QtInteraction(nullptr).message("Quarnel", claim.unavailable_message(),
                                                 platform::MessageIcon::Warning);
        return static_cast<int>(ResultCode::NoLock);
    }

    QuarnelWindow* window = nullptr;
    platform::InstanceChannel running_copy(channel, [&window] {
        if (window != nullptr) window->ShowRunningCopy();
    });

    const std::string program_folder = platform::executable_folder();
    platform::set_current_folder(program_folder);

    platform::QtInteraction interaction;
    if (command_line.error) {
        interaction.message("Quarnel", *command_line.error, platform::MessageIcon::Warning);
    }
    if (no_display && !collects) {
        std::fprintf(stderr,
                     "Quarnel: no display to show the window on; /c2, /c4 or /cx collect without "
                     "one\n");
        return static_cast<int>(ResultCode::NoDisplay);
    }

    const std::optional<WineRegistry> registry = WineRegistry::FromEnvironment();
    QuarnelWindow main_window(program_folder, command_line.options, interaction,
                              registry ? &*registry : nullptr);
    interaction.set_owner(&main_window);
    window = &main_window;
    main_window.Open();
    main_window.show();

    if (main_window.automatic()) {
        // The run starts once the event loop has shown the windows; the loop then ends with the
        // run's code.
        QTimer::singleShot(0, &main_window, [&] {
            const ResultCode code =
                RunAutomaticMode(main_window, command_line.options, interaction);
            QApplication::exit(static_cast<int>(code));
        });
    }
    const int code = QApplication::exec();
    window = nullptr;
    return code;
}

}  // namespace

int QuarnelMain(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Quarnel: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "Quarnel: unexpected error\n");
    }
    return static_cast<int>(ResultCode::Failure);
}

}  // namespace quarnel
