// Quarnel's main window: the menu and the collect panel, the simulator folders of the session
// and the collection runs started from the panel or by the automatic mode. Window thread only.
#pragma once

#include <QMainWindow>
#include <string>

#include "builder/collection_run.h"
#include "builder/command_line.h"
#include "builder/result_code.h"
#include "builder/simulator_location.h"
#include "builder/wine_registry.h"
#include "platform/interaction.h"

class QAction;

namespace quarnel {

class CollectPanel;

class QuarnelWindow : public QMainWindow {
  public:
    // `program_folder` ends with a separator; `interaction` shows the window's message boxes and
    // the folder chooser; `registry` (may be null) is where simulators are registered.
    QuarnelWindow(std::string program_folder, CommandLineOptions options,
                  platform::UserInteraction& interaction, const WineRegistry* registry);

    // Readies the window before it is shown: settings and simulator folders, the warning when no
    // simulator is known (interactive mode), the output folder, the first-start lines of the log
    // and the Collect buttons.
    void Open();

    // Runs one collection of the version and returns its result code; the result shows in the
    // log only.
    ResultCode Collect(SimVersion version);

    // Brings the window back in its normal state (another copy of the program was started).
    void ShowRunningCopy();

    bool automatic() const {
        return options_.collect_fs2002 || options_.collect_fs2004 || options_.collect_fsx;
    }
    const SimulatorFolders& folders() const { return folders_; }
    const std::string& output_folder() const { return output_folder_; }
    CollectPanel& panel() { return *panel_; }
    QAction& locate_action() { return *locate_; }
    QAction& help_action() { return *help_; }
    QAction& about_action() { return *about_; }

  protected:
    // Interactive mode saves the settings; the automatic mode ends the program by itself.
    void closeEvent(QCloseEvent* event) override;

  private:
    void LocateSimulator();
    void ShowHelp();
    void ShowAbout();
    void UpdateCollectButtons();

    std::string program_folder_;
    CommandLineOptions options_;
    platform::UserInteraction& interaction_;
    const WineRegistry* registry_;
    SimulatorFolders folders_;
    std::string output_folder_;
    bool collecting_ = false;
    CollectPanel* panel_;
    QAction* locate_;
    QAction* help_;
    QAction* about_;
};

}  // namespace quarnel
