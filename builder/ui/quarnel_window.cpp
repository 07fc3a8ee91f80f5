/*
 * Implements the main window: its menus, the Collect panel, and the simulator folders it finds on
 * Open and saves on close. Construction only builds widgets and connections; Open must follow to
 * load Quarnel.ini, search for missing folders, log what was found and enable the buttons. Collect
 * hands copies of the folders to a worker run through CollectWithProgress, and collecting_ refuses
 * overlapping runs. Closing saves the settings, except in automatic mode or during a run, when the
 * close is refused.
 */
#include "builder/ui/quarnel_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include "builder/ui/collect_panel.h"
#include "builder/ui/collection_thread.h"
#include "platform/paths.h"

namespace quarnel {

namespace {

constexpr std::string_view kTitle = "Quarnel";

constexpr std::string_view kNoSimulator =
    "UNABLE TO LOCATE FLIGHT SIMULATOR\n\nUse 'Locate Flight Simulator' under the\n"
    "File menu to tell me where to find it.";

constexpr std::string_view kHelp =
    "This utility will scan either FS2002 or FS2004 and will\n"
    "create an Airports.txt file containing an entry for\n"
    "every airport in the game, including add-on airports.\n"
    "The file will be placed in the same folder this program\n"
    "is located in and will be named either Airports_FS2002\n"
    "or Airports_FS2004.\n\n"
    "The resulting file can be used as the Airports file for\n"
    "Zandor.  This can save you from having to hand-\n"
    "copy entries into the Zandor Airports file when adding\n"
    "flight plans for new locations";

}  // namespace

QuarnelWindow::QuarnelWindow(std::string program_folder, CommandLineOptions options,
                             platform::UserInteraction& interaction, const WineRegistry* registry)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      program_folder_(std::move(program_folder)),
      options_(std::move(options)),
      interaction_(interaction),
      registry_(registry) {
    setObjectName(QStringLiteral("Quarnel"));
    setWindowTitle(QStringLiteral("Quarnel"));

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    locate_ = file->addAction(QStringLiteral("&Locate Flight Simulator..."));
    locate_->setObjectName(QStringLiteral("locate"));
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("exit"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help_ = help->addAction(QStringLiteral("&Help"));
    help_->setObjectName(QStringLiteral("help"));
    help->addSeparator();
    about_ = help->addAction(QStringLiteral("&About..."));
    about_->setObjectName(QStringLiteral("about"));

    connect(locate_, &QAction::triggered, this, [this] { LocateSimulator(); });
    // Exit goes through close(), so the menu item meets the same closeEvent checks and settings
    // save as the title-bar button.
    connect(exit, &QAction::triggered, this, [this] { close(); });
    connect(help_, &QAction::triggered, this, [this] { ShowHelp(); });
    connect(about_, &QAction::triggered, this, [this] { ShowAbout(); });

    panel_ = new CollectPanel(this);
    setCentralWidget(panel_);
    // The client area holds the panel exactly; the window cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(&panel_->collect_fs2004(), &QPushButton::clicked, this,
            [this] { Collect(SimVersion::Fs2004); });
    connect(&panel_->collect_fs2002(), &QPushButton::clicked, this,
            [this] { Collect(SimVersion::Fs2002); });
    connect(&panel_->collect_fsx(), &QPushButton::clicked, this,
            [this] { Collect(SimVersion::Fsx); });
}

void QuarnelWindow::Open() {
    // The output folder starts as the program folder and is replaced below only by a non-empty
    // command-line folder.
    output_folder_ = program_folder_;
    LoadSettings(program_folder_, folders_);
    // The program folder is the current folder.
    for (const SimVersion version : kAllVersions) {
        // A folder kept from Quarnel.ini is used as it stands; the others come from the search,
        // which may leave them empty.
        if (!folders_.keep(version)) {
            folders_.folder(version) = FindSimulatorFolder(version, registry_, program_folder_);
        }
    }
    // No box is shown in automatic mode; there RunAutomaticMode returns NoSimulatorFolder for a
    // missing version instead.
    if (folders_.fs2002.empty() && folders_.fs2004.empty() && folders_.fsx.empty() &&
        !automatic()) {
        interaction_.message(kTitle, kNoSimulator, platform::MessageIcon::Warning);
    }
    if (!options_.output_folder.empty()) output_folder_ = options_.output_folder;

    constexpr auto black = static_cast<std::uint32_t>(LogColour::Black);
    // The found and not-found lines appear only while the program folder holds no Quarnel.ini.
    if (!platform::path_exists(platform::join_path(program_folder_, kSettingsFileName))) {
        panel_->AppendLog(black, folders_.fs2002.empty() ? "FS2002 Not Found\n" : "FS2002 Found\n");
        panel_->AppendLog(black, folders_.fs2004.empty() ? "FS2004 Not Found\n" : "FS2004 Found\n");
        panel_->AppendLog(black, folders_.fsx.empty() ? "FSX Not Found\n" : "FSX Found\n");
    }
    UpdateCollectButtons();
    panel_->SetOutputFolder(output_folder_);
}

ResultCode QuarnelWindow::Collect(SimVersion version) {
    // The progress dialog keeps the user out during a run; this also refuses a run started by
    // any other way meanwhile.
    if (collecting_) return ResultCode::Success;
    // The guard clears the flag on every way out, including an exception rethrown by
    // CollectWithProgress.
    struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } busy(collecting_);
    // The worker works on copies: nothing it reads changes on the window thread meanwhile.
    const std::string simulator_folder = folders_.folder(version);
    const std::string output_folder = output_folder_;
    // The lambda refers to these locals by reference; CollectWithProgress joins the worker before
    // it returns, so the locals outlive the run.
    return CollectWithProgress(*this, *panel_, [&](CollectionObserver& observer) {
        return RunCollection(version, simulator_folder, output_folder, observer);
    });
}

void QuarnelWindow::ShowRunningCopy() {
    // showNormal restores a minimised window before it is raised and activated at a second copy's
    // notice.
    showNormal();
    raise();
    activateWindow();
}

void QuarnelWindow::closeEvent(QCloseEvent* event) {
    // In automatic mode the program ends only through QApplication::exit with the run's code.
    // During a run, the worker's call is still on the stack. In both cases the close is ignored.
    if (automatic() || collecting_) {
        event->ignore();
        return;
    }
    // Only kept folders are written; the keys of searched ones are removed, so the next start
    // searches for them again.
    SaveSettings(program_folder_, folders_);
    event->accept();
}

void QuarnelWindow::LocateSimulator() {
    BrowseForSimulator(folders_, interaction_);
    UpdateCollectButtons();
}

void QuarnelWindow::ShowHelp() {
    interaction_.message("Quarnel Help", kHelp);
}

void QuarnelWindow::ShowAbout() {
    const std::string text = "Quarnel " + QCoreApplication::applicationVersion().toStdString() +
                             "\n\nAirport list builder for Flight Simulator 2002, 2004 and X.\n"
                             "Part of Runvale.";
    interaction_.message("About Quarnel", text, platform::MessageIcon::Information);
}

void QuarnelWindow::UpdateCollectButtons() {
    // The qualified name reaches the free function declared with SimulatorFolders, not this member
    // of the same name.
    const CollectButtons buttons = quarnel::UpdateCollectButtons(folders_);
    panel_->SetCollectEnabled(buttons.collect_fs2002, buttons.collect_fs2004, buttons.collect_fsx);
}

}  // namespace quarnel
