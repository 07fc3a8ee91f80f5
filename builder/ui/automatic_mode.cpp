/*
 * Runs the single collection of the automatic mode and turns its outcome into the exit code, with
 * a message box or a one-second pause after success.
 */
#include "builder/ui/automatic_mode.h"

#include <QEventLoop>
#include <QTimer>

#include "builder/ui/quarnel_window.h"

namespace quarnel {

namespace {

constexpr int kSuccessPauseMs = 1000;

// Waits while the windows stay painted and the running-copy channel answers.
void Pause(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

ResultCode RunAutomaticMode(QuarnelWindow& window, const CommandLineOptions& options,
                            platform::UserInteraction& interaction) {
    // FS2004 wins when both it and FSX are asked for; when neither is asked for, the choice falls
    // to FS2002.
    const SimVersion version = options.collect_fs2004 ? SimVersion::Fs2004
                               : options.collect_fsx  ? SimVersion::Fsx
                                                      : SimVersion::Fs2002;
    if (window.folders().folder(version).empty()) return ResultCode::NoSimulatorFolder;

    const ResultCode result = window.Collect(version);
    if (result == ResultCode::Success) {
        if (options.full_prompts) {
            interaction.message("Quarnel", "COLLECT SUCCEEDED\n\nClick OK to exit",
                                platform::MessageIcon::Information);
        } else {
            Pause(kSuccessPauseMs);
        }
        return ResultCode::Success;
    }
    // Either prompt option shows the error box; without one, a failure returns its code with no
    // message.
    if (options.error_prompt || options.full_prompts) {
        interaction.message("Quarnel", "ERROR OCCURED WHILE COLLECTING\n\nClick OK to exit",
                            platform::MessageIcon::Warning);
    }
    return result;
}

}  // namespace quarnel
