/*
 * Drives generator::launch through its outcomes: a running simulator, a second copy while the lock
 * is held, a first start without set-up, and a normal start that fills and shows the main window.
 * WindowFixture supplies a program folder, a context and a recorder of user messages.
 * LaunchServices injects the program folder, the simulator finder, and the set-up and dialog
 * hooks. Two tests start the real built program as separate processes to check the single-instance
 * lock across processes. All lock files go to one temporary folder set up for the whole test case.
 */
#include "generator/windows/launch.h"

#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "platform/paths.h"
#include "tests/generator/windows/window_fixture.h"

using generator::LaunchOutcome;
using generator::LaunchServices;
using generator_test::WindowFixture;
using test_support::slurp;
using test_support::TempDir;

namespace {

// The real program's windows on the offscreen platform, named on its command line: Wine passes
// no QT_ variable on to a Windows program.
const QStringList kOffscreen = {"-platform", "offscreen"};

// An empty title means no simulator is found, so launch goes on. Any other text stands for a
// running simulator.
LaunchServices services_for(const WindowFixture& f, std::string simulator_title = {}) {
    LaunchServices services;
    services.program_folder = f.dir.path();
    services.find_simulator = [title = std::move(simulator_title)] { return title; };
    return services;
}

// A program folder of the FS2004 edition as a previous run leaves it.
struct PreviousRun : WindowFixture {
    // The files are shaped for the start checks: one selection line has blanks around the 1, only
    // aircraft 17 and 25 are marked used, and error.log holds old text so its removal can be seen.
    explicit PreviousRun(const generator::Edition& edition = generator::fs2004_edition())
        : WindowFixture(edition) {
        write("fspath.ini", {"/sim/fs9/"});
        write("airport.ini", {"EDDF"});
        write("times.ini", {"5", "60"});
        // 34 airports, of which only the first four have a selection line.
        std::vector<std::string> airports = {"EDDK,a", "EDDF,b", "EDDM,c", "EDDF,d"};
        for (int i = 0; i < 30; ++i) airports.push_back("Z" + std::to_string(100 + i) + ",z");
        write(airport_list(), airports);
        write("airports_used.ini", {"0", "0", " 1 ", "1"});
        std::vector<std::string> aircraft;
        std::vector<std::string> used;
        for (int i = 0; i < 60; ++i) {
            aircraft.push_back("Plane " + std::to_string(i) + ",450");
            used.push_back(i == 17 || i == 25 ? "1" : "0");
        }
        write(catalogue(), aircraft);
        write("aircrafts_used.ini", used);
        write("error.log", {"old"});
    }
    // Reads whole every file a start may touch. Index 5 is error.log and index 6 is the airport
    // list, and a missing file reads as <missing>.
    std::vector<std::string> snapshot() const {
        std::vector<std::string> files;
        for (const char* name : {"fspath.ini", "airport.ini", "times.ini", "airports_used.ini",
                                 "aircrafts_used.ini", "error.log"}) {
            files.push_back(slurp(dir.path() + name));
        }
        files.push_back(slurp(dir.path() + airport_list()));
        return files;
    }
};

}  // namespace

class LaunchTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void running_simulator_ends_with_edition_message();
    void second_copy_ends_silently();
    void first_start_without_set_up_ends_with_message();
    void first_start_runs_set_up_after_window_is_made();
    void second_program_ends_silently_beside_the_first();
    void second_start_brings_the_first_copys_window_back();
    void fills_and_shows_main_window();
    void missing_lists_are_named_and_left_empty();

  private:
    // Holds the temporary lock folder for the whole run, from initTestCase until the test object
    // is destroyed.
    std::unique_ptr<TempDir> locks_;
};

void LaunchTest::initTestCase() {
    locks_ = std::make_unique<TempDir>("runvale-locks");
    // qputenv changes this process's environment. So launch, claim_single_instance and, through
    // systemEnvironment, the child processes all use the same lock folder.
    qputenv("RUNVALE_LOCK_DIR", QByteArray::fromStdString(locks_->path()));
}

void LaunchTest::cleanupTestCase() {
    // Drops the setting so nothing that runs later in this process picks up the temporary folder.
    qunsetenv("RUNVALE_LOCK_DIR");
}

void LaunchTest::running_simulator_ends_with_edition_message() {
    for (const generator::Edition* edition :
         {&generator::fsx_edition(), &generator::fs2004_edition()}) {
        PreviousRun f(*edition);
        const auto before = f.snapshot();
        auto launched =
            generator::launch(f.context, services_for(f, "Microsoft Flight Simulator X"));
        // A running simulator ends the start before any lock or window is made, with a single
        // Break message naming the edition.
        QCOMPARE(launched.outcome, LaunchOutcome::SimulatorRunning);
        QVERIFY(launched.window == nullptr);
        QVERIFY(launched.lock == nullptr);
        QCOMPARE(f.ui.messages.size(), size_t{1});
        QCOMPARE(f.ui.messages[0].title, std::string("Break"));
        QCOMPARE(
            f.ui.messages[0].text,
            std::string(edition->is_fsx() ? "FSX is running, please finish the Simulator ! "
                                          : "FS2004 is running, please finish the Simulator ! "));
        QCOMPARE(f.snapshot(), before);  // not even error.log is touched
    }
}

void LaunchTest::second_copy_ends_silently() {
    PreviousRun f;
    // The test claims the lock itself and keeps `first` alive, so launch finds the lock held.
    auto first = generator::claim_single_instance(f.context.edition);
    QVERIFY(first.lock.has_value());
    auto before = f.snapshot();
    auto launched = generator::launch(f.context, services_for(f));
    QCOMPARE(launched.outcome, LaunchOutcome::SecondCopy);
    QVERIFY(launched.window == nullptr);
    QVERIFY(f.ui.messages.empty());
    // The second copy deletes error.log and touches nothing else.
    before[5] = "<missing>";
    QCOMPARE(f.snapshot(), before);
}

void LaunchTest::second_program_ends_silently_beside_the_first() {
    // The real program, copied into a program folder of its own.
    PreviousRun f;
    const std::string program = f.dir.path() + platform::file_name_of(RUNVALE_PATH);
    std::filesystem::copy_file(RUNVALE_PATH, program);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The child must run without a display. The offscreen platform is set both by QT_QPA_PLATFORM
    // and by kOffscreen on the command line.
    environment.remove("DISPLAY");
    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QString::fromStdString(program), kOffscreen);
    QVERIFY(first.waitForStarted());
    // The first copy holds the lock once its window is up (a start through Wine on a loaded
    // machine takes seconds).
    QTRY_VERIFY_WITH_TIMEOUT(generator::claim_single_instance(f.context.edition).status ==
                                 platform::InstanceClaim::Status::HeldElsewhere,
                             60000);
    // This text is written after the first copy is up, so the snapshot can show the second copy
    // deleting error.log.
    f.write("error.log", {"second"});
    auto before = f.snapshot();

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QString::fromStdString(program), kOffscreen);
    // A message box would wait for an answer, so ending at all means no message was shown.
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // The first copy must still be running, which shows that the second one ended beside it rather
    // than taking its place.
    QCOMPARE(first.state(), QProcess::Running);
    before[5] = "<missing>";
    QCOMPARE(f.snapshot(), before);
    // Ends the first copy so that it does not outlive the test.
    first.kill();
    first.waitForFinished();
}

// The first copy launched here, minimised; the real program started beside it ends at once and
// without a message, and the first copy's window is back.
void LaunchTest::second_start_brings_the_first_copys_window_back() {
    PreviousRun f;
    const std::string program = f.dir.path() + platform::file_name_of(RUNVALE_PATH);
    std::filesystem::copy_file(RUNVALE_PATH, program);
    // This in-process launch holds the lock, so the real program started next is the second copy.
    auto launched = generator::launch(f.context, services_for(f));
    QCOMPARE(launched.outcome, LaunchOutcome::Shown);
    launched.window->showMinimized();
    QTRY_VERIFY(launched.window->isMinimized());

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("DISPLAY");
    second.setProcessEnvironment(environment);
    second.start(QString::fromStdString(program), kOffscreen);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);

    // Within five seconds after the second copy ends, the first copy's window must no longer be
    // minimised.
    QTRY_VERIFY_WITH_TIMEOUT(!launched.window->isMinimized(), 5000);
    QVERIFY(launched.window->isVisible());
    QVERIFY(f.ui.messages.empty());
}

void LaunchTest::first_start_without_set_up_ends_with_message() {
    PreviousRun f;
    // Without fspath.ini the start counts as a first start. With services_for's services it ends
    // there, with one message naming the missing file.
    std::remove((f.dir.path() + "fspath.ini").c_str());
    auto launched = generator::launch(f.context, services_for(f));
    QCOMPARE(launched.outcome, LaunchOutcome::EndedInSetup);
    QVERIFY(launched.window == nullptr);
    QCOMPARE(f.ui.messages.size(), size_t{1});
    QCOMPARE(f.ui.messages[0].text, f.dir.path() + "fspath.ini not found !");
    // The FS2004 edition's old airport list goes before the set-up.
    QCOMPARE(slurp(f.dir.path() + f.airport_list()), std::string("<missing>"));
}

void LaunchTest::first_start_runs_set_up_after_window_is_made() {
    PreviousRun f(generator::fsx_edition());
    std::remove((f.dir.path() + "fspath.ini").c_str());
    auto services = services_for(f);
    std::vector<QWidget*> owners;
    // Records, in call order, each widget that launch hands over as the owner of dialogs.
    services.own_dialogs = [&owners](QWidget* owner) { owners.push_back(owner); };
    int setups = 0;
    services.first_start_setup = [&](generator::ProgramContext& context) {
        ++setups;
        // The set-up runs before any window of the program is visible.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // If any top-level window is visible, the set-up ends the start. The Shown outcome
            // therefore proves no window was visible while the set-up ran.
            if (window->isVisible()) return generator::Flow::EndNow;
        }
        context.simulator_folder = "/chosen/fsx/";
        return generator::Flow::Continue;
    };
    auto launched = generator::launch(f.context, services);
    QCOMPARE(setups, 1);
    QCOMPARE(launched.outcome, LaunchOutcome::Shown);
    QCOMPARE(f.context.simulator_folder, std::string("/chosen/fsx/"));
    QVERIFY(launched.window->isVisible());
    QVERIFY(!launched.blind->isVisible());
    QCOMPARE(launched.blind->objectName(), QString("blind"));
    // The hidden blind is handed over first, then the main window.
    QCOMPARE(owners, (std::vector<QWidget*>{launched.blind.get(), launched.window.get()}));
}

void LaunchTest::fills_and_shows_main_window() {
    PreviousRun f;
    // Set beforehand so the test can see launch reset it.
    f.context.switch_open = true;
    auto launched = generator::launch(f.context, services_for(f));
    QCOMPARE(launched.outcome, LaunchOutcome::Shown);
    QVERIFY(launched.lock != nullptr);
    QVERIFY(!f.context.switch_open);
    // The simulator folder comes from the first line of fspath.ini.
    QCOMPARE(f.context.simulator_folder, std::string("/sim/fs9/"));
    QVERIFY(f.ui.messages.empty());
    // error.log left by the previous run is deleted on a normal start too.
    QCOMPARE(slurp(f.dir.path() + "error.log"), std::string("<missing>"));

    f.window = std::move(launched.window);
    auto& window = *f.window;
    QVERIFY(window.isVisible());
    QCOMPARE(f.box("hauptflughafen")->text(), QString("EDDF"));
    QCOMPARE(f.box("min_1")->text(), QString("5"));
    QCOMPARE(f.box("time_ground")->text(), QString("60"));
    QCOMPARE(f.box("flieger_onground")->text(), QString("6"));

    auto& airports = f.list("flughaefen");
    // EDDF's first line is checked although its selection line holds 0; " 1 " checks EDDM.
    std::vector<char> checked(34, 0);
    // Entries 1 to 3 are checked. EDDK at index 0 holds 0, and the 30 airports without a selection
    // line stay unchecked.
    checked[1] = checked[2] = checked[3] = 1;
    QCOMPARE(airports.checked(), checked);
    // Each list opens scrolled to its first checked entry, airport 1 and aircraft 17, with no
    // current entry.
    QCOMPARE(airports.top_entry(), 1);
    QCOMPARE(airports.current(), -1);
    auto& aircraft = f.list("flugzeuge");
    QCOMPARE(aircraft.count(), 60);
    QCOMPARE(aircraft.text(17), std::string("Plane 17"));
    QCOMPARE(aircraft.top_entry(), 17);
    QCOMPARE(aircraft.current(), -1);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus starts on Picture1 rather than on any box or list.
    QCOMPARE(QApplication::focusWidget(), f.child("Picture1"));
}

void LaunchTest::missing_lists_are_named_and_left_empty() {
    WindowFixture f(generator::fsx_edition());
    // The two lines are the simulator folder, then the aircraft folder, and launch copies the
    // aircraft folder into the context.
    f.write("fspath.ini", {"/sim/fsx/", "/sim/fsx/SimObjects/Airplanes/"});
    auto launched = generator::launch(f.context, services_for(f));
    QCOMPARE(launched.outcome, LaunchOutcome::Shown);
    QCOMPARE(f.context.aircraft_folder, std::string("/sim/fsx/SimObjects/Airplanes/"));
    // Both missing lists are named, airports first, and each message ends in a blank. The start
    // still goes on and shows the window with both lists empty.
    QCOMPARE(f.ui.messages.size(), size_t{2});
    QCOMPARE(f.ui.messages[0].text, f.dir.path() + "airports_FSX.txt not found ! ");
    QCOMPARE(f.ui.messages[1].text, f.dir.path() + "aircrafts_FSX.txt not found ! ");
    f.window = std::move(launched.window);
    QCOMPARE(f.list("flughaefen").count(), 0);
    QCOMPARE(f.list("flugzeuge").count(), 0);
    QCOMPARE(f.box("hauptflughafen")->text(), QString(""));
    QCOMPARE(f.box("min_1")->text(), QString("5"));
    QCOMPARE(f.box("time_ground")->text(), QString("60"));
}

QTEST_MAIN(LaunchTest)
#include "launch_test.moc"
