// The built Quarnel started as a process, as the generator and a shell start it: the automatic
// run with its exit codes, without a display, and the single-instance rule.
#include <QFile>
#include <QProcess>
#include <QtTest>

#include "platform/single_instance.h"
#include "tests/builder/small_simulator.h"
#include "tests/support/temp_dir.h"

using test_support::slurp;
using test_support::TempDir;

namespace {

constexpr int kTimeoutMs = 60000;

// The small FS2004 simulator in dir/FS9/, and a program folder dir/Gen/ with a copy of the built
// program in its compiler folder, as the installation lays it out, and a settings file naming
// the simulator; returns the program's path.
QString InstallProgram(const TempDir& dir) {
    const std::string simulator = quarnel_test::WriteSmallSimulator(dir, "FS9/");
    quarnel_test::WriteSettings(dir, "Gen/zandor/", simulator);
    const QString program = QString::fromStdString(dir.path()) + "Gen/zandor/Quarnel";
    if (!QFile::copy(QStringLiteral(QUARNEL_PATH), program)) return {};
    return program;
}

// An environment without a display, where the program must choose the offscreen platform
// itself, and without simulator registrations: `empty` names an empty Wine prefix.
QProcessEnvironment HeadlessEnvironment(const TempDir& empty) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("WINEPREFIX", QString::fromStdString(empty.path()));
    return environment;
}

}  // namespace

class QuarnelProcessTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void automaticRunWritesTheListWithoutADisplay();
    void automaticRunWithoutFolderExitsWithOne();
    void fsxRunWritesBothFilesAndExitsWithItsCode();
    void secondStartLeavesTheFirstRunning();

  private:
    void Start(QProcess& process, const QString& program, const QStringList& arguments) {
        process.setProcessEnvironment(HeadlessEnvironment(no_registry_));
        process.start(program, arguments);
    }

    // Locks and channels of the started copies lie here, away from any other copy.
    TempDir locks_{"quarnel locks"};
    TempDir no_registry_{"quarnel wine"};
};

void QuarnelProcessTest::initTestCase() {
    qputenv("RUNVALE_LOCK_DIR", QByteArray::fromStdString(locks_.path()));
}

void QuarnelProcessTest::automaticRunWritesTheListWithoutADisplay() {
    TempDir dir("quarnel e2e");
    const QString program = InstallProgram(dir);
    QVERIFY(!program.isEmpty());
    const std::string output = dir.mkdir("My Gen");

    QProcess process;
    // The generator's command line: the folder in double quotes directly after /df.
    Start(process, program, {"/c4", QString::fromStdString("/df\"" + output + "\"")});
    QVERIFY(process.waitForFinished(kTimeoutMs));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(slurp(output + "Airports_FS2004.txt"), std::string(quarnel_test::kSmallSimulatorList));
    // The automatic mode leaves the settings file as it was.
    QCOMPARE(slurp(dir.path() + "Gen/zandor/Quarnel.ini"),
             "[General]\r\nFS2004Folder=" + dir.path() + "FS9/\r\n");
}

void QuarnelProcessTest::automaticRunWithoutFolderExitsWithOne() {
    TempDir dir("quarnel e2e");
    const QString program = InstallProgram(dir);
    QVERIFY(!program.isEmpty());
    const std::string output = dir.mkdir("out");

    QProcess process;
    Start(process, program, {"/c2", QString::fromStdString("/df" + output)});
    // A message box would keep the program waiting: it must end by itself.
    QVERIFY(process.waitForFinished(kTimeoutMs));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(slurp(output + "Airports_FS2002.txt"), std::string("<missing>"));
}

void QuarnelProcessTest::fsxRunWritesBothFilesAndExitsWithItsCode() {
    TempDir dir("quarnel e2e");
    const QString program = InstallProgram(dir);
    QVERIFY(!program.isEmpty());
    const std::string output = dir.mkdir("My Gen");
    dir.write("My Gen/airports_tdbb_shipped.dat", quarnel_test::kShippedDatabase);

    // No FSX folder known: code 1 and no file written.
    QProcess without;
    Start(without, program, {"/cx", QString::fromStdString("/df\"" + output + "\"")});
    QVERIFY(without.waitForFinished(kTimeoutMs));
    QCOMPARE(without.exitCode(), 1);
    QCOMPARE(slurp(output + "airports_FSX.txt"), std::string("<missing>"));
    QCOMPARE(slurp(output + "airports_tdbb.dat"), std::string("<missing>"));

    // The key the FSX edition's set-up writes names the simulator.
    const std::string fsx = quarnel_test::WriteSmallFsxSimulator(dir, "FSX/");
    dir.write("Gen/zandor/Quarnel.ini", "[General]\r\nFSXFolder=" + fsx + "\r\n");
    QProcess with;
    Start(with, program, {"/cx", QString::fromStdString("/df\"" + output + "\"")});
    QVERIFY(with.waitForFinished(kTimeoutMs));
    QCOMPARE(with.exitStatus(), QProcess::NormalExit);
    QCOMPARE(with.exitCode(), 0);
    QCOMPARE(slurp(output + "airports_FSX.txt"), std::string(quarnel_test::kSmallFsxList));
    QCOMPARE(slurp(output + "airports_tdbb.dat"), std::string(quarnel_test::kSmallFsxDatabase));
}

void QuarnelProcessTest::secondStartLeavesTheFirstRunning() {
    TempDir dir("quarnel e2e");
    const QString program = InstallProgram(dir);
    QVERIFY(!program.isEmpty());
    const std::string output = dir.mkdir("out");

    QProcess first;
    Start(first, program, {});
    QVERIFY(first.waitForStarted(kTimeoutMs));
    // The first copy is ready once it listens for later starts.
    const QString channel =
        QString::fromStdString(platform::SingleInstance::channel_name("Quarnel"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(channel), kTimeoutMs);

    QProcess second;
    Start(second, program, {"/c4", QString::fromStdString("/df" + output)});
    QVERIFY(second.waitForFinished(kTimeoutMs));
    QCOMPARE(second.exitCode(), 0);
    // The second start ran nothing, and the first copy goes on.
    QCOMPARE(slurp(output + "Airports_FS2004.txt"), std::string("<missing>"));
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(!first.waitForFinished(500));

    first.kill();
    QVERIFY(first.waitForFinished(kTimeoutMs));
}

QTEST_MAIN(QuarnelProcessTest)
#include "quarnel_process_test.moc"
