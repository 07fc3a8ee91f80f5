#include "generator/programs/generator_main.h"

#include <QApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "generator/batch/batch_mode.h"
#include "generator/startup/finde_fs.h"
#include "generator/startup/shellw.h"
#include "generator/windows/day_picture.h"
#include "generator/windows/generate.h"
#include "generator/windows/launch.h"
#include "generator/windows/refresh.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/paths.h"
#include "platform/qt/qt_interaction.h"

namespace generator {

namespace {

// What both modes take from the program around them.
StartServices start_services() {
    StartServices services;
    services.program_folder = platform::executable_folder();
    services.find_simulator = [] { return find_simulator_window(); };
    services.first_start_setup = [](ProgramContext& c) {
        return first_start_setup(c, program_runner(c));
    };
    return services;
}

std::string program_name(const char* argv0) {
    const std::string path = argv0 != nullptr ? argv0 : "";
    return platform::file_name_of(path);
}

// The batch mode draws its picture on the offscreen platform: text needs the application's
// fonts, and no display is needed.
std::optional<QGuiApplication> painting_without_display(const std::vector<std::string>& arguments) {
    if (std::find(arguments.begin(), arguments.end(), "--picture") == arguments.end()) return {};
    // Without a display the toolkit reads font files from a folder; on Windows it must be told
    // the system's own, or the picture's text is not drawn.
    if (const auto fonts = platform::system_fonts_folder();
        fonts && !qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", QByteArray::fromStdString(*fonts));
    static char name[] = "runvale";
    static char platform_switch[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* painting_argv[] = {name, platform_switch, offscreen, nullptr};
    static int painting_argc = 3;
    return std::optional<QGuiApplication>(std::in_place, painting_argc, painting_argv);
}

}  // namespace

int generator_main(int argc, char** argv, const Edition& edition) {
    try {
        const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
        if (is_batch_command_line(arguments)) {
            platform::attach_parent_console();
            // The batch output holds the program's own lines and real errors only.
            platform::keep_toolkit_notes_off_the_output();
            BatchServices batch;
            batch.start = start_services();
            const auto painting = painting_without_display(arguments);
            if (painting) batch.write_picture = write_day_picture;
            return batch_main(arguments, program_name(argv[0]), edition, batch);
        }
        // Without a display the toolkit would abort at its start; say what runs without one.
        if (!platform::windows_possible()) {
            const std::string name = program_name(argv[0]);
            std::fprintf(stderr,
                         "%s: no display to show the window on. --setup and --generate run "
                         "without one (%s --help).\n",
                         name.c_str(), name.c_str());
            return code(ExitCode::NoDisplay);
        }
        // The display answered the probe, but may refuse the toolkit's own connection.
        std::optional<QApplication> application;
        {
            const platform::ToolkitStartGuard guard(program_name(argv[0]),
                                                    code(ExitCode::NoDisplay));
            application.emplace(argc, argv);
        }
        QApplication& app = *application;
        platform::QtInteraction ui;
        ProgramContext context{edition, ui, platform::dispatch_pending_events};
        LaunchServices services;
        static_cast<StartServices&>(services) = start_services();
        services.own_dialogs = [&ui](QWidget* owner) { ui.set_owner(owner); };

        Launched launched = launch(context, services);
        switch (launched.outcome) {
            case LaunchOutcome::Shown:
                break;
            case LaunchOutcome::SecondCopy:
                return code(ExitCode::Ok);
            case LaunchOutcome::SimulatorRunning:
            case LaunchOutcome::EndedInSetup:
            case LaunchOutcome::CannotRun:
                return code(ExitCode::EndedAtOnce);
        }
        StartseiteHooks hooks;
        hooks.generate = [&] { generate_traffic(*launched.window, context); };
        hooks.refresh_lists = [&] { refresh_lists(*launched.window, context); };
        hooks.end_program = [] { QCoreApplication::quit(); };
        launched.window->set_hooks(std::move(hooks));
        app.exec();
        return code(launched.window->ended_at_once() ? ExitCode::EndedAtOnce : ExitCode::Ok);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    } catch (...) {
        std::fprintf(stderr, "%s: unexpected error\n", argv[0]);
    }
    return code(ExitCode::Failure);
}

}  // namespace generator
