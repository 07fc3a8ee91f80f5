// The product as a user gets it, without a display: the program folder installed by
// `cmake --install` below a folder whose path holds a blank, a sample simulator made by the
// sample simulator maker, the airport list builder run in automatic mode on it, then the
// generator's set-up and a generation in batch mode, each a process of its own. The installed
// traffic file is read back through `zandor --dump`.
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "tests/e2e/traffic_dump.h"
#include "tests/support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;

struct Ran {
    int exit_code = -1;
    std::string out, err;
};

// Runs a program in `folder` with no display, no toolkit platform and no runtime folder set, as a
// terminal without X or a login session would; the instance locks lie in `locks`.
Ran run(const std::string& program, const QStringList& arguments, const std::string& folder,
        const std::string& locks) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(name);
    environment.insert("RUNVALE_LOCK_DIR", QString::fromStdString(locks));
    environment.insert("WINEPREFIX", QString::fromStdString(locks + "wine"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(folder));
    process.start(QString::fromStdString(program), arguments);
    Ran ran;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ran.err = "did not end: " + program;
        return ran;
    }
    ran.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    ran.out = process.readAllStandardOutput().toStdString();
    ran.err = process.readAllStandardError().toStdString();
    return ran;
}

std::string describe(const Ran& ran) {
    return "exit " + std::to_string(ran.exit_code) + "\nout:\n" + ran.out + "\nerr:\n" + ran.err;
}

// Whether every line of a batch output begins with one of `starts`: the program's own lines,
// nothing of the toolkit's or of the programs it started.
bool only_lines_starting(const std::string& output, const std::vector<std::string>& starts) {
    size_t begin = 0;
    while (begin < output.size()) {
        const size_t end = output.find('\n', begin);
        const std::string line = output.substr(begin, end - begin);
        if (std::none_of(starts.begin(), starts.end(),
                         [&](const std::string& start) { return line.starts_with(start); }))
            return false;
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return true;
}

// Lines of a file of the program folder, found without regard to letter case.
Lines program_lines(const std::string& path) {
    return platform::read_lines(path).value_or(Lines{});
}

// A selection file for a list: 1 on the lines whose first field is one of `codes` or whose
// position is in `positions`.
Lines selection(const Lines& list, const std::set<std::string>& codes, size_t first_positions) {
    Lines used;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string code = list[i].substr(0, list[i].find(','));
        used.emplace_back(codes.count(code) == 1 || i < first_positions ? "1" : "0");
    }
    return used;
}

constexpr int kTimeBetween = 30;
constexpr int kTimeOnGround = 90;

}  // namespace

class BatchE2eTest : public QObject {
    Q_OBJECT

  private slots:
    void setsUpAndInstallsTheDaysTraffic_data() {
        QTest::addColumn<bool>("fsx");
        QTest::newRow("FS2004") << false;
        QTest::newRow("FSX") << true;
    }
    void setsUpAndInstallsTheDaysTraffic() {
        QFETCH(bool, fsx);
        test_support::TempDir dir("runvale batch e2e");
        const std::string locks = dir.mkdir("locks");
        const std::string program = dir.path() + "Runvale Program/";
        const std::string generator = program + (fsx ? "runvale_x" : "Runvale");
        const std::string sim_name = "Sample Sim";
        const std::string sim = dir.path() + sim_name + "/";

        // The sample simulator and the installed program folder.
        Ran made =
            run(MAKE_SAMPLE_SIM_PATH,
                {fsx ? "--fsx" : "--fs2004", QString::fromStdString(sim_name)}, dir.path(), locks);
        QVERIFY2(made.exit_code == 0, describe(made).c_str());
        // One edition per program folder: its generator, Quarnel, the stand-ins, its data.
        Ran installed = run(CMAKE_COMMAND,
                            {"--install", BUILD_DIR, "--component", fsx ? "fsx" : "fs2004",
                             "--prefix", QString::fromStdString(program)},
                            dir.path(), locks);
        QVERIFY2(installed.exit_code == 0, describe(installed).c_str());
        std::vector<const char*> wanted = {
            "airport.ini",   "times.ini",         "airports_tdbb.dat", "countries_regions.csv",
            "zandor/zandor", "zandor/zandor.ini", "zandor/Quarnel"};
        std::vector<const char*> unwanted;
        for (const char* file : {"runvale_x", "airports_FSX.txt", "zandor/TrafficDatabaseBuilder"})
            (fsx ? wanted : unwanted).push_back(file);
        (fsx ? unwanted : wanted).push_back("Runvale");
        for (const char* file : wanted) {
            QVERIFY2(platform::read_file(program + file).has_value(), file);
        }
        for (const char* file : unwanted) {
            QVERIFY2(!platform::path_exists(program + file), file);
        }

        if (!fsx) {
            // The airport list builder in automatic mode on the sample, into a folder of its own.
            QVERIFY(platform::write_lines(program + "zandor/Quarnel.ini",
                                          {"[General]", "FS2004Folder=" + sim}));
            const std::string list_folder = dir.mkdir("list");
            Ran listed = run(program + "zandor/Quarnel",
                             {"/c4", QString::fromStdString("/df\"" + list_folder + "\"")},
                             dir.path(), locks);
            QVERIFY2(listed.exit_code == 0, describe(listed).c_str());
            const Lines list = program_lines(list_folder + "Airports_FS2004.txt");
            QCOMPARE(list.size(), size_t{300});
            QVERIFY(std::find(list.begin(), list.end(), "EDDF,N50* 2.19',E8* 33.67',364") !=
                    list.end());
        }

        // The set-up, with the folders as a user types them: relative, with a closing '/'.
        QStringList setup = {"--setup", QString::fromStdString(sim_name + "/")};
        if (fsx) setup << QString::fromStdString(sim_name + "/SimObjects/Airplanes");
        Ran set_up = run(generator, setup, dir.path(), locks);
        QVERIFY2(set_up.exit_code == 0, describe(set_up).c_str());
        QVERIFY2(set_up.out.starts_with("Set up for " + sim + "\n"), set_up.out.c_str());
        QVERIFY2(set_up.err.empty() &&
                     only_lines_starting(set_up.out,
                                         {"Set up for ", "300 airports", "Airports from the FSX"}),
                 describe(set_up).c_str());
        QCOMPARE(program_lines(program + "fspath.ini").front(), sim);
        Ran again = run(generator, setup, dir.path(), locks);
        QCOMPARE(again.exit_code, 3);

        // Three partners and the first three aircraft, written as the window's Exit writes them.
        const Lines airports =
            program_lines(program + (fsx ? "airports_FSX.txt" : "Airports_FS2004.txt"));
        const Lines catalogue =
            program_lines(program + (fsx ? "aircrafts_FSX.txt" : "aircrafts_FS2004.txt"));
        QVERIFY(airports.size() >= 300 && catalogue.size() >= 3);
        QVERIFY(platform::write_lines(program + "airports_used.ini",
                                      selection(airports, {"EGLL", "LFPG", "LEMD"}, 0)));
        QVERIFY(platform::write_lines(program + "aircrafts_used.ini", selection(catalogue, {}, 3)));

        Ran refused = run(generator, {"--generate", "--airport", "ZZZZ"}, dir.path(), locks);
        QCOMPARE(refused.exit_code, 3);
        QVERIFY2(refused.err.find("Break: Airport not found ! ") != std::string::npos,
                 refused.err.c_str());

        Ran generated =
            run(generator,
                {"--generate", "--airport", "eddf", "--between", QString::number(kTimeBetween),
                 "--ground", QString::number(kTimeOnGround), "--picture",
                 QString::fromStdString(dir.path() + "day.png")},
                dir.path(), locks);
        QVERIFY2(generated.exit_code == 0, describe(generated).c_str());
        QVERIFY2(
            generated.err.empty() &&
                only_lines_starting(generated.out, {"Installed ", "Main airport ", "Picture "}),
            describe(generated).c_str());
        // The picture of the day, drawn without a display.
        QVERIFY2(generated.out.find("Picture " + dir.path() + "day.png\n") != std::string::npos,
                 generated.out.c_str());
        const QImage picture(QString::fromStdString(dir.path() + "day.png"), "PNG");
        QCOMPARE(picture.size(), QSize(960, 600));
        QVERIFY(platform::path_exists(program + "Traffic_EDDF.day"));
        const std::string traffic = sim + "Scenery/World/Scenery/Traffic_EDDF.bgl";
        QVERIFY2(generated.out.find("Installed " + traffic + "\n") != std::string::npos,
                 generated.out.c_str());

        const std::string listing = e2e_test::run_dump(program + "zandor/zandor", traffic);
        QVERIFY2(listing.find(fsx ? "written by TrafficDatabaseBuilder" : "written by zandor") !=
                     std::string::npos,
                 listing.c_str());
        e2e_test::check_day_of_traffic(
            e2e_test::parse_dump(listing),
            {"EDDF", {"EGLL", "LFPG", "LEMD"}, 3, kTimeBetween, kTimeOnGround});

        // Killed between the two runs: the FS2004 edition's first run wrote into the world
        // scenery folder, so the un-retimed traffic stayed installed in place of the good file.
        const std::string compiler = program + "zandor/zandor";
        QVERIFY(std::rename(compiler.c_str(), (compiler + ".real").c_str()) == 0);
        QVERIFY(platform::write_file(compiler,
                                     "#!/bin/sh\n\"$0.real\" \"$@\"\n"
                                     "case \"$*\" in *\" /na \"*) ;; *) kill -9 $PPID ;; esac\n"));
        QVERIFY(::chmod(compiler.c_str(), 0755) == 0);
        const auto good = platform::read_file(traffic);
        Ran killed = run(generator, {"--generate", "--airport", "EDDF"}, dir.path(), locks);
        QVERIFY2(killed.exit_code == -1, describe(killed).c_str());
        QVERIFY(platform::read_file(traffic) == good);
        QVERIFY(std::rename((compiler + ".real").c_str(), compiler.c_str()) == 0);
        Ran after_kill = run(generator, {"--generate", "--airport", "EDDF"}, dir.path(), locks);
        QVERIFY2(after_kill.exit_code == 0, describe(after_kill).c_str());
        QVERIFY(platform::read_file(traffic) != good);
    }
};

QTEST_MAIN(BatchE2eTest)
#include "batch_e2e_test.moc"
