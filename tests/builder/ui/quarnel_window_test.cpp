// The main window over the real collection core: start-up lines and warning, a run's coloured
// log, Cancel during a long run, the running-copy channel.
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <future>

#include "builder/command_line.h"
#include "builder/ui/automatic_mode.h"
#include "builder/ui/collect_panel.h"
#include "builder/ui/progress_dialog.h"
#include "builder/ui/quarnel_window.h"
#include "platform/interaction.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/qt/instance_channel.h"
#include "platform/single_instance.h"
#include "tests/builder/small_simulator.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/temp_dir.h"
#include "tools/scenery_writer.h"

using quarnel::QuarnelWindow;
using test_support::slurp;
using test_support::TempDir;

namespace {

// Log colours are compared exactly with QCOMPARE, so these RGB values must match what the window
// writes; green here is 0,140,0, not pure green.
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 140, 0);

// The colour of the log text that holds `text`; invalid when no piece of the log holds it.
QColor ColourOf(QTextEdit& log, const QString& text) {
    // Walks every block and, inside it, every fragment (a run of text with one character format),
    // so a line written in two colours is judged by the fragment that holds the text; the first
    // fragment found wins.
    for (QTextBlock block = log.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().contains(text)) return fragment.charFormat().foreground().color();
        }
    }
    // A default QColor is invalid, so comparing it with kBlack, kRed or kGreen fails whenever the
    // text never reached the log.
    return {};
}

// Presses the Cancel button of the progress dialog as soon as it shows.
void CancelWhenTheDialogShows(QTimer& timer) {
    // A 1 ms interval polls the top-level widgets almost without pause, but the timer fires only
    // while Qt processes events, so the click can land only while the collection run is still
    // serving events.
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&timer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            // Hidden dialogs and widgets with other names are skipped, so polling goes on until
            // the progress dialog is actually on screen.
            if (dialog == nullptr || dialog->objectName() != "progress_dialog" ||
                !dialog->isVisible()) {
                continue;
            }
            // Stopping first keeps a later tick from pressing Cancel again; the lambda holds the
            // timer by reference, so the caller's timer must outlive the run.
            timer.stop();
            QTest::mouseClick(dialog->findChild<QPushButton*>("cancel"), Qt::LeftButton);
        }
    });
    timer.start();
}

}  // namespace

// QTest runs each private slot as a test; a slot ending in _data supplies the rows for its
// namesake, which reads them with QFETCH.
class QuarnelWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void startUpReportsTheSimulatorsFound_data();
    void startUpReportsTheSimulatorsFound();
    void collectLogsInColoursAndWritesTheList();
    void cancelDuringARunStopsIt();
    void automaticModeEndsWithTheRunsCode_data();
    void automaticModeEndsWithTheRunsCode();
    void locatedFolderIsSavedOnClose_data();
    void locatedFolderIsSavedOnClose();
    void secondStartReachesTheRunningCopy();
};

// settings_file writes a settings file that names fs9/ as the FS2004 folder; modules_above creates
// MODULES beside the program folder; automatic sets collect_fs2004; the remaining columns are the
// expected start-up log, count of message boxes and enabled states.
void QuarnelWindowTest::startUpReportsTheSimulatorsFound_data() {
    QTest::addColumn<bool>("settings_file");
    QTest::addColumn<bool>("modules_above");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("fs2002_enabled");
    QTest::addColumn<bool>("fs2004_enabled");

    // With nothing to find, an interactive start logs each simulator as not found and shows one
    // warning; the automatic row below differs only in showing none.
    QTest::newRow("first start, nothing found")
        << false << false << false << "FS2002 Not Found\nFS2004 Not Found\nFSX Not Found\n"
        << 1 << false << false;
    QTest::newRow("first start, automatic: no warning")
        << false << false << true << "FS2002 Not Found\nFS2004 Not Found\nFSX Not Found\n"
        << 0 << false << false;
    // A MODULES folder above the program folder makes all three simulators count as found, so all
    // three buttons are enabled.
    QTest::newRow("first start inside a simulator folder")
        << false << true << false << "FS2002 Found\nFS2004 Found\nFSX Found\n"
        << 0 << true << true;
    // With a settings file the start-up log stays empty, and only FS2004 is enabled, from the
    // folder the settings name.
    QTest::newRow("later start, FS2004 from the settings")
        << true << false << false << "" << 0 << false << true;
}

void QuarnelWindowTest::startUpReportsTheSimulatorsFound() {
    QFETCH(bool, settings_file);
    QFETCH(bool, modules_above);
    QFETCH(bool, automatic);
    QFETCH(QString, log);
    QFETCH(int, warnings);
    QFETCH(bool, fs2002_enabled);
    QFETCH(bool, fs2004_enabled);

    // The program folder is sim/Quarnel, so sim/MODULES lies in the folder directly above it.
    TempDir dir("quarnel window");
    const std::string program = dir.mkdir("sim/Quarnel");
    if (modules_above) dir.mkdir("sim/MODULES");
    if (settings_file) quarnel_test::WriteSettings(dir, "sim/Quarnel/", dir.path() + "fs9/");
    quarnel::CommandLineOptions options;
    options.collect_fs2004 = automatic;
    options.output_folder = dir.path() + "out/";
    test_support::ScriptedInteraction interaction;

    // Open runs the start-up checks; everything asserted below reads their log, the boxes recorded
    // by the interaction and the panel's state.
    QuarnelWindow window(program, options, interaction, nullptr);
    window.Open();

    QCOMPARE(window.panel().log().toPlainText(), log);
    // ScriptedInteraction records each message box instead of showing it, so the count of records
    // is the count of warnings.
    QCOMPARE(static_cast<int>(interaction.messages.size()), warnings);
    if (warnings > 0) {
        QCOMPARE(interaction.messages[0].title, std::string("Quarnel"));
        QCOMPARE(interaction.messages[0].text,
                 std::string("UNABLE TO LOCATE FLIGHT SIMULATOR\n\nUse 'Locate Flight Simulator' "
                             "under the\nFile menu to tell me where to find it."));
        QCOMPARE(interaction.messages[0].icon, platform::MessageIcon::Warning);
    }
    QCOMPARE(window.panel().collect_fs2002().isEnabled(), fs2002_enabled);
    QCOMPARE(window.panel().collect_fs2004().isEnabled(), fs2004_enabled);
    // FSX is found like the others: here only through the folder above the program.
    QCOMPARE(window.panel().collect_fsx().isEnabled(), modules_above);
    // Every row expects the output folder from the command-line options to appear in the panel.
    QCOMPARE(window.panel().output_folder().text(), QString::fromStdString(options.output_folder));
}

// Runs a whole collection over the small simulator through the FS2004 button, then checks the
// log's text and colours, the written list, and that the window is ready for another run.
void QuarnelWindowTest::collectLogsInColoursAndWritesTheList() {
    TempDir dir("quarnel window");
    // WriteSettings names the small simulator as the FS2004 folder, which is what enables the
    // button clicked below.
    const std::string simulator = quarnel_test::WriteSmallSimulator(dir, "fs9/");
    const std::string program = dir.mkdir("prog");
    quarnel_test::WriteSettings(dir, "prog/", simulator);
    test_support::ScriptedInteraction interaction;
    QuarnelWindow window(program, {}, interaction, nullptr);
    window.Open();
    window.show();

    // The assertions right after this expect the run to be over, so the click's handling carries
    // the collection through to its end.
    QTest::mouseClick(&window.panel().collect_fs2004(), Qt::LeftButton);

    QTextEdit& log = window.panel().log();
    // The blank lines between steps belong to the expected text, and two spaces separate the colon
    // from the file name.
    QCOMPARE(log.toPlainText(),
             QString("Collecting FS2004 Airports ...\n\nAirport count: 3\n\n"
                     "Collection completed, created file:  Airports_FS2004.txt\n"));
    QCOMPARE(ColourOf(log, "Collecting FS2004 Airports ..."), kBlack);
    QCOMPARE(ColourOf(log, "Airport count: 3"), kBlack);
    QCOMPARE(ColourOf(log, "Collection completed, created file:  Airports_FS2004.txt"), kGreen);
    // With no output folder given, the list lands in the program folder and must equal
    // kSmallSimulatorList byte for byte.
    QCOMPARE(slurp(program + "Airports_FS2004.txt"),
             std::string(quarnel_test::kSmallSimulatorList));
    QVERIFY(interaction.messages.empty());
    // The run is over: its dialog is gone and the panel can start the next one.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QVERIFY(widget->objectName() != "progress_dialog" || !widget->isVisible());
    }
    QVERIFY(window.panel().collect_fs2004().isEnabled());
}

void QuarnelWindowTest::cancelDuringARunStopsIt() {
    TempDir dir("quarnel window");
    const std::string simulator = dir.mkdir("fs9");
    // A simulator of full size: its run lasts long enough to be cancelled while it reads.
    scenery_fixture::WriteSyntheticFs2004Scenery(simulator, {});
    const std::string program = dir.mkdir("prog");
    quarnel_test::WriteSettings(dir, "prog/", simulator);
    // A list already in the program folder must come through a cancelled run unchanged.
    const std::string earlier_list = dir.write("prog/Airports_FS2004.txt", "EARLIER\r\n");
    test_support::ScriptedInteraction interaction;
    QuarnelWindow window(program, {}, interaction, nullptr);
    window.Open();
    window.show();

    QTimer canceller;
    // The timer presses Cancel once the progress dialog shows during Collect, so Collect returns
    // Cancelled instead of finishing.
    CancelWhenTheDialogShows(canceller);
    QCOMPARE(window.Collect(quarnel::SimVersion::Fs2004), quarnel::ResultCode::Cancelled);

    QTextEdit& log = window.panel().log();
    // After a cancel the log holds only the start line, blank lines and USER CANCELLED: no airport
    // count and no completion line.
    QCOMPARE(log.toPlainText(), QString("Collecting FS2004 Airports ...\n\n\nUSER CANCELLED\n\n"));
    QCOMPARE(ColourOf(log, "USER CANCELLED"), kRed);
    // The comparison covers every byte, CRLF included, so even a rewrite with the same text would
    // have to match exactly.
    QCOMPARE(slurp(earlier_list), std::string("EARLIER\r\n"));
}

// Each row's switches get an output folder appended before parsing; code is what RunAutomaticMode
// returns and message the one box expected. Across the rows, quiet runs show nothing, /ep shows
// only failures, and /fp shows success as well.
void QuarnelWindowTest::automaticModeEndsWithTheRunsCode_data() {
    QTest::addColumn<QString>("switches");
    QTest::addColumn<bool>("output_exists");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");  // empty: no message box

    const QString succeeded = "COLLECT SUCCEEDED\n\nClick OK to exit";
    const QString failed = "ERROR OCCURED WHILE COLLECTING\n\nClick OK to exit";
    QTest::newRow("success, quiet") << "/c4" << true << 0 << "";
    QTest::newRow("success, full prompts") << "/c4 /fp" << true << 0 << succeeded;
    QTest::newRow("success, error prompt only") << "/c4 /ep" << true << 0 << "";
    QTest::newRow("list not created, quiet") << "/c4" << false << 5 << "";
    QTest::newRow("list not created, error prompt") << "/c4 /ep" << false << 5 << failed;
    QTest::newRow("list not created, full prompts") << "/c4 /fp" << false << 5 << failed;
    // Only an FS2004 folder is set up, so /c2 finds no folder: code 1 and no box, even with /fp.
    QTest::newRow("no FS2002 folder: no run, no message") << "/c2 /fp" << true << 1 << "";
}

void QuarnelWindowTest::automaticModeEndsWithTheRunsCode() {
    QFETCH(QString, switches);
    QFETCH(bool, output_exists);
    QFETCH(int, code);
    QFETCH(QString, message);
    TempDir dir("quarnel window");
    const std::string simulator = quarnel_test::WriteSmallSimulator(dir, "fs9/");
    const std::string program = dir.mkdir("prog");
    quarnel_test::WriteSettings(dir, "prog/", simulator);
    // missing/ is never created, so writing the list there fails and the run ends with code 5.
    const std::string output = output_exists ? dir.mkdir("out") : dir.path() + "missing/";
    const quarnel::CommandLineOptions options =
        quarnel::ParseCommandLine(switches.toStdString() + " /df\"" + output + "\"").options;
    test_support::ScriptedInteraction interaction;
    QuarnelWindow window(program, options, interaction, nullptr);
    window.Open();
    window.show();

    // The value returned by RunAutomaticMode is converted to int and compared with the row's exit
    // code.
    QCOMPARE(static_cast<int>(quarnel::RunAutomaticMode(window, options, interaction)), code);

    if (message.isEmpty()) {
        QVERIFY(interaction.messages.empty());
    } else {
        QCOMPARE(static_cast<int>(interaction.messages.size()), 1);
        QCOMPARE(interaction.messages[0].title, std::string("Quarnel"));
        QCOMPARE(QString::fromStdString(interaction.messages[0].text), message);
        // A success box carries the Information icon and a failure box the Warning icon.
        QCOMPARE(interaction.messages[0].icon,
                 code == 0 ? platform::MessageIcon::Information : platform::MessageIcon::Warning);
    }
    // Code 5 also leaves an error line in the log naming the full path of the file that could not
    // be created.
    if (code == 5) {
        QVERIFY(window.panel().log().toPlainText().contains(QString::fromStdString(
            "ERROR: Unable to create file " + output + "Airports_FS2004.txt")));
    }
}

void QuarnelWindowTest::locatedFolderIsSavedOnClose_data() {
    QTest::addColumn<bool>("automatic");
    QTest::newRow("interactive: closing saves") << false;
    QTest::newRow("automatic: the program ends without saving") << true;
}

void QuarnelWindowTest::locatedFolderIsSavedOnClose() {
    QFETCH(bool, automatic);
    TempDir dir("quarnel window");
    const std::string program = dir.mkdir("prog");
    // The located folder holds only an empty FS9.exe; once it is located, FS2004 is enabled and
    // FS2002 is not.
    dir.write("FS9/FS9.exe", "");
    quarnel::CommandLineOptions options;
    options.collect_fs2004 = automatic;
    test_support::ScriptedInteraction interaction;
    // The scripted interaction answers the folder prompt with this path and records the prompt's
    // title in prompts.
    interaction.folder_answers.push_back(dir.path() + "FS9");
    QuarnelWindow window(program, options, interaction, nullptr);
    window.Open();
    window.show();
    // With no settings and no MODULES folder above, nothing is enabled before locating.
    QVERIFY(!window.panel().collect_fs2004().isEnabled());

    window.locate_action().trigger();

    QCOMPARE(interaction.prompts, std::vector<std::string>{std::string(quarnel::kBrowseTitle)});
    QVERIFY(window.panel().collect_fs2004().isEnabled());
    QVERIFY(!window.panel().collect_fs2002().isEnabled());
    // close() gives whether the window closed: an interactive close saves FS2004Folder with a
    // trailing separator, while in automatic mode close() returns false and nothing is saved.
    QCOMPARE(window.close(), !automatic);
    const std::string settings = program + "Quarnel.ini";
    QCOMPARE(
        platform::get_profile_string(settings, "General", "FS2004Folder", "<none>"),
        automatic ? std::string("<none>") : platform::with_trailing_separator(dir.path() + "FS9"));
    QCOMPARE(platform::get_profile_string(settings, "General", "FS2002Folder", "<none>"),
             std::string("<none>"));
}

void QuarnelWindowTest::secondStartReachesTheRunningCopy() {
    // Channels named as the programs name theirs (a socket in the lock folder, a local pipe on
    // Windows), unique to this run.
    TempDir dir("quarnel channel");
    // RUNVALE_LOCK_DIR points at the temp folder, so the socket the channel name leads to is made
    // there.
    test_support::ScopedEnvironment locks("RUNVALE_LOCK_DIR", dir.path());
    // The process id in the name keeps test runs running side by side from reaching each other's
    // channel.
    const std::string run = std::to_string(QCoreApplication::applicationPid());
    const std::string name = platform::SingleInstance::channel_name("Quarnel test " + run);
    int requests = 0;
    // The callback only counts requests, and runs on this thread when its event loop serves the
    // channel.
    platform::InstanceChannel channel(name, [&requests] { ++requests; });

    // The second start is another process: here another thread, while this one's event loop
    // serves the channel (a Windows pipe's write completes only once the other end reads).
    auto notified =
        std::async(std::launch::async, [&name] { return platform::notify_running_copy(name); });
    // QTRY_COMPARE keeps the event loop turning until requests is 1 or it times out; without that
    // the channel could never serve the other thread's notification.
    QTRY_COMPARE(requests, 1);
    // get() waits for the other thread, and notify_running_copy must report success once the
    // request has been served.
    QVERIFY(notified.get());
    // A name no channel listens on must make notify_running_copy return false.
    QVERIFY(!platform::notify_running_copy(
        platform::SingleInstance::channel_name("Quarnel test nobody " + run)));
}

QTEST_MAIN(QuarnelWindowTest)
#include "quarnel_window_test.moc"
