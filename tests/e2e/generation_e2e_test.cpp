// Whole generations driven through the main window: the generate button, the real traffic
// compiler and database builder started as processes from a program folder whose path holds a
// blank, and the installed traffic file read back with `zandor --dump`.
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "compiler/flight_time.h"
#include "generator/startup/start.h"
#include "generator/traffic/busy_state.h"
#include "generator/traffic/install.h"
#include "generator/windows/generate.h"
#include "generator/windows/startseite.h"
#include "platform/directory.h"
#include "platform/interaction.h"
#include "platform/paths.h"
#include "platform/qt/qt_interaction.h"
#include "platform/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::slurp;

struct FixtureAirport {
    const char* line;  // airport-list line
    const char* tdbb;  // airports_tdbb.dat record line
    bool checked;
};

// The database records carry the list's coordinates, so that both programs work out the same
// flight times.
const FixtureAirport kAirports[] = {
    {"EDDF,N50* 2.19',E8* 33.67',364",
     "EDDF,\"Frankfurt, Main\",DE,DE-HE,N50* 2.19',E8* 33.67',364", false},
    {"EGLL,N51* 28.23',W0* 27.71',83",
     "EGLL,\"London Heathrow\",GB,GB-ENG,N51* 28.23',W0* 27.71',83", true},
    {"KJFK,N40* 38.39',W73* 46.71',13", "KJFK,\"New York JFK\",US,US-NY,N40* 38.39',W73* 46.71',13",
     false},
    {"LEMD,N40* 28.33',W3* 33.67',1998",
     "LEMD,\"Madrid Barajas\",ES,ES-MD,N40* 28.33',W3* 33.67',1998", true},
    {"LFPG,N49* 0.77',E2* 33.00',392", "LFPG,\"Paris CDG\",FR,FR-IDF,N49* 0.77',E2* 33.00',392",
     true},
};

struct FixtureAircraft {
    const char* title;
    const char* speed;
    const char* parking;
    bool checked;
};
const FixtureAircraft kAircraft[] = {
    {"Airliner One", "450", "GATE", true},
    {"Commuter Two", "280", "RAMP", false},
    {"Freighter Three", "480", "CARGO", true},
    {"Regional Four", "320", "RAMP", true},
};

constexpr int kTimeBetween = 30;
constexpr int kTimeOnGround = 90;

void write_lines(const std::string& path, const std::vector<std::string>& lines) {
    QVERIFY2(platform::write_lines(path, lines), path.c_str());
}

void copy_program(const char* built, const std::string& target) {
    std::error_code error;
    fs::copy_file(built, target, fs::copy_options::overwrite_existing, error);
    QVERIFY2(!error, error.message().c_str());
}

// A program folder (zandor/ with the built stand-ins copied in, zandor.ini, the lists and the
// working files) and a simulator folder holding an earlier traffic file for EDDF and its
// inactive form, both below a folder whose path holds a blank.
struct Installation {
    enum class Compiler { Copied, Slow, Missing };

    Installation(const generator::Edition& edition, Compiler with)
        : program(dir.mkdir("Runvale Program")),
          simulator(dir.mkdir("Flight Simulator")),
          world(dir.mkdir("Flight Simulator/Scenery/World/Scenery")),
          compiler(dir.mkdir("Runvale Program/zandor")) {
        if (with == Compiler::Copied) copy_program(ZANDOR_PATH, compiler + "zandor");
        if (with == Compiler::Slow) {
            // Takes a while before the real compiler, found beside it, does the work.
            copy_program(ZANDOR_PATH, compiler + "zandor.real");
            dir.write("Runvale Program/zandor/zandor",
                      "#!/bin/sh\nsleep 0.3\nexec \"$(dirname \"$0\")/zandor.real\" \"$@\"\n");
            fs::permissions(compiler + "zandor", fs::perms::owner_exec, fs::perm_options::add);
        }
        copy_program(TDBB_PATH, compiler + "TrafficDatabaseBuilder");
        write_lines(
            compiler + "zandor.ini",
            {"[General]", "SelectedAirportsFile = Airports_Temp.txt",
             "SelectedAircraftFile = Aircraft_Temp.txt",
             "SelectedFlightPlansFile = FlightPlans_Temp.txt", "FS2004Folder=" + simulator});

        std::vector<std::string> list, tdbb, used;
        for (const auto& a : kAirports) {
            list.emplace_back(a.line);
            tdbb.emplace_back(a.tdbb);
            used.emplace_back(a.checked ? "1" : "0");
        }
        write_lines(program + std::string(edition.airport_list), list);
        write_lines(program + "airports_used.ini", used);
        write_lines(program + "airports_tdbb.dat", tdbb);
        write_lines(program + "countries_regions.csv",
                    {"country_code,country_name,region_code,region_name",
                     "DE,\"Germany\",DE-HE,\"Hesse\""});
        std::vector<std::string> catalogue;
        used.clear();
        for (const auto& a : kAircraft) {
            std::string line = std::string(a.title) + "," + a.speed;
            if (edition.is_fsx()) line += std::string(",") + a.parking;
            catalogue.push_back(line);
            used.emplace_back(a.checked ? "1" : "0");
        }
        write_lines(program + std::string(edition.aircraft_catalogue), catalogue);
        write_lines(program + "aircrafts_used.ini", used);
        write_lines(program + "airport.ini", {"EDDF"});
        write_lines(program + "times.ini",
                    {std::to_string(kTimeBetween), std::to_string(kTimeOnGround)});
        write_lines(program + "fspath.ini", {simulator, simulator + "SimObjects/Airplanes/"});
        dir.write("Flight Simulator/Scenery/World/Scenery/Traffic_EDDF.bgl", "earlier traffic");
        dir.write("Flight Simulator/Scenery/World/Scenery/Traffic_EDDF.bgl.bak", "switched off");
    }

    std::string installed() const { return world + "Traffic_EDDF.bgl"; }

    testing_support::TempDir dir{"runvale e2e"};
    std::string program;
    std::string simulator;
    std::string world;
    std::string compiler;
};

// The main window over an installation, filled as the start-up fills it, with the generate
// button wired as the program wires it.
struct MainWindow {
    MainWindow(const generator::Edition& edition, const Installation& installation)
        : context(edition, ui, platform::dispatch_pending_events) {
        context.program_folder = installation.program;
        if (generator::locate_simulator(context, {}) != generator::Flow::Continue)
            qFatal("fspath.ini not read");
        window = std::make_unique<generator::Startseite>(context);
        window->fill(
            generator::load_start_values(context, generator::read_stored_main_airport(context)));
        generator::StartseiteHooks hooks;
        hooks.generate = [this] { generator::generate_traffic(*window, context); };
        window->set_hooks(std::move(hooks));
        window->show();
    }

    QPushButton* button(std::string_view name) const {
        return window->findChild<QPushButton*>(QString::fromLatin1(name.data(), name.size()));
    }
    bool busy() const {
        if (button("flugplan")->text() != QString::fromLatin1(generator::kBusyCaption.data()))
            return false;
        return std::none_of(generator::kBusyButtons.begin(), generator::kBusyButtons.end(),
                            [&](std::string_view name) { return button(name)->isEnabled(); });
    }
    bool idle() const {
        if (button("flugplan")->text() != QString::fromLatin1(generator::kIdleCaption.data()))
            return false;
        return std::all_of(generator::kBusyButtons.begin(), generator::kBusyButtons.end(),
                           [&](std::string_view name) { return button(name)->isEnabled(); });
    }

    platform::ScriptedInteraction ui;
    generator::ProgramContext context;
    std::unique_ptr<generator::Startseite> window;
};

int minutes(const std::string& clock) {
    const size_t colon = clock.find(':');
    return std::stoi(clock.substr(0, colon)) * 60 + std::stoi(clock.substr(colon + 1));
}

std::int32_t millionths(const std::string& hemisphere, const std::string& whole,
                        const std::string& fraction) {
    const std::int32_t value = std::stoi(whole) * 1'000'000 + std::stoi(fraction);
    return hemisphere == "S" || hemisphere == "W" ? -value : value;
}

struct DumpLeg {
    std::string from, to;
    int departure = 0, arrival = 0;
};
struct DumpPlan {
    std::string aircraft;
    std::vector<DumpLeg> legs;
};
struct Dump {
    std::map<std::string, int> knots;  // by aircraft id
    std::map<std::string, compiler::Airport> airports;
    std::vector<DumpPlan> plans;
};

// The listing of `zandor --dump`, section by section.
Dump parse_dump(const std::string& text) {
    static const std::regex aircraft(R"(^  (\S+)  (\d+) kn  ".*"$)");
    static const std::regex airport(
        R"(^  (\S+)  ([NS])(\d+)\.(\d{6}) ([EW])(\d+)\.(\d{6})  -?\d+ ft$)");
    static const std::regex plan(R"(^  (\S+) \S+  \d+%  (IFR|VFR)  ".*"$)");
    static const std::regex leg(R"(^    (\S+) -> (\S+)  .*dep (\d+:\d\d)  arr (\d+:\d\d).*$)");
    Dump dump;
    std::string section;
    std::istringstream lines(text);
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != ' ') {
            section = line.substr(0, line.find(':'));
        } else if (section == "Aircraft" && std::regex_match(line, m, aircraft)) {
            dump.knots[m[1]] = std::stoi(m[2]);
        } else if (section == "Airports" && std::regex_match(line, m, airport)) {
            dump.airports[m[1]] = {m[1], millionths(m[2], m[3], m[4]), millionths(m[5], m[6], m[7]),
                                   0};
        } else if (section == "Flight plans" && std::regex_match(line, m, plan)) {
            dump.plans.push_back({m[1], {}});
        } else if (section == "Flight plans" && std::regex_match(line, m, leg) &&
                   !dump.plans.empty()) {
            dump.plans.back().legs.push_back({m[1], m[2], minutes(m[3]), minutes(m[4])});
        }
    }
    return dump;
}

std::string run_dump(const std::string& zandor, const std::string& file) {
    QProcess process;
    process.start(QString::fromStdString(zandor), {"--dump", QString::fromStdString(file)});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return "dump failed: " + process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

int day(int m) {
    return ((m % 1440) + 1440) % 1440;
}

// Every aircraft lands at EDDF at its slot after the flight time worked out from distance and
// speed, stays the time on ground and flies back in the same time; the landings are one every two
// times the time between actions from a first slot between 2 and 12.
void check_day_of_traffic(const Dump& dump) {
    QVERIFY(!dump.plans.empty());
    QCOMPARE(dump.knots.size(), size_t{3});  // the three checked aircraft
    std::vector<int> landings;
    std::set<std::string> partners;
    for (const DumpPlan& plan : dump.plans) {
        QCOMPARE(plan.legs.size(), size_t{2});
        const DumpLeg& in = plan.legs[0];
        const DumpLeg& out = plan.legs[1];
        QCOMPARE(in.to, std::string("EDDF"));
        QCOMPARE(out.from, std::string("EDDF"));
        QCOMPARE(out.to, in.from);
        partners.insert(in.from);
        QVERIFY(dump.knots.count(plan.aircraft) == 1);
        QVERIFY(dump.airports.count(in.from) == 1 && dump.airports.count("EDDF") == 1);

        const auto flight = compiler::flight_minutes(
            compiler::great_circle_nm(dump.airports.at(in.from), dump.airports.at("EDDF")),
            dump.knots.at(plan.aircraft));
        QVERIFY(flight.has_value());
        QCOMPARE(day(in.arrival - in.departure), *flight);
        QCOMPARE(out.departure, day(in.arrival + kTimeOnGround));
        QCOMPARE(day(out.arrival - out.departure), *flight);
        landings.push_back(in.arrival);
    }
    QCOMPARE(partners, (std::set<std::string>{"EGLL", "LEMD", "LFPG"}));
    std::sort(landings.begin(), landings.end());
    const int first = landings.front();
    QVERIFY2(first >= 2 && first <= 12, std::to_string(first).c_str());
    const int step = 2 * kTimeBetween;
    QCOMPARE(landings.size(), size_t((1440 - first + step - 1) / step));
    for (size_t i = 0; i < landings.size(); ++i)
        QCOMPARE(landings[i], first + static_cast<int>(i) * step);
}

// The compiler folder holds the programs, the settings and the compiler's log, nothing else.
void check_compiler_folder_clean(const Installation& installation) {
    const std::set<std::string> allowed = {"zandor", "zandor.real", "TrafficDatabaseBuilder",
                                           "zandor.ini", "zandor.log"};
    for (const auto& entry : platform::list_directory(installation.compiler)) {
        QVERIFY2(allowed.count(entry.name) == 1, entry.name.c_str());
    }
    QVERIFY(!platform::path_exists(installation.program + "temp"));
}

const generator::Edition& edition_named(const QString& name) {
    return name == "fsx" ? generator::fsx_edition() : generator::fs2004_edition();
}

}  // namespace

class GenerationE2eTest : public QObject {
    Q_OBJECT

  private slots:
    void installsTheDaysTraffic_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("slow");
        QTest::newRow("FSX") << "fsx" << false;
        QTest::newRow("FS2004") << "fs2004" << false;
        QTest::newRow("FS2004, compiler taking its time") << "fs2004" << true;
    }
    void installsTheDaysTraffic() {
        QFETCH(QString, edition);
        QFETCH(bool, slow);
        const generator::Edition& e = edition_named(edition);
        Installation installation(
            e, slow ? Installation::Compiler::Slow : Installation::Compiler::Copied);
        MainWindow main(e, installation);
        QVERIFY(main.idle());

        // Events keep flowing while the programs run; every look finds the window busy.
        int looks = 0;
        int busy_looks = 0;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            ++looks;
            busy_looks += main.busy() ? 1 : 0;
        });
        watcher.start(1);
        main.button("flugplan")->click();
        watcher.stop();
        QCOMPARE(busy_looks, looks);
        if (slow) QVERIFY2(looks >= 10, std::to_string(looks).c_str());  // two runs of 0.3 s

        for (const auto& m : main.ui.messages)
            qWarning("message: %s / %s", m.title.c_str(), m.text.c_str());
        QVERIFY(main.ui.messages.empty());
        QVERIFY(main.idle());
        QVERIFY(!platform::path_exists(installation.installed() + ".bak"));
        check_compiler_folder_clean(installation);

        const std::string listing = run_dump(ZANDOR_PATH, installation.installed());
        QVERIFY2(listing.rfind("Traffic file version 1, written by ", 0) == 0, listing.c_str());
        QVERIFY(listing.find(e.is_fsx() ? "written by TrafficDatabaseBuilder"
                                        : "written by zandor") != std::string::npos);
        check_day_of_traffic(parse_dump(listing));
    }

    void missingCompilerKeepsTheEarlierTraffic_data() {
        QTest::addColumn<QString>("edition");
        QTest::newRow("FSX") << "fsx";
        QTest::newRow("FS2004") << "fs2004";
    }
    void missingCompilerKeepsTheEarlierTraffic() {
        QFETCH(QString, edition);
        const generator::Edition& e = edition_named(edition);
        Installation installation(e, Installation::Compiler::Missing);
        MainWindow main(e, installation);

        main.button("flugplan")->click();

        QCOMPARE(main.ui.messages.size(), size_t{2});
        QCOMPARE(main.ui.messages[0].title, std::string(e.app_title));
        QCOMPARE(main.ui.messages[0].text,
                 std::string("Starten der Anwendung ist fehlgeschlagen!"));
        QCOMPARE(main.ui.messages[1].title, std::string("Break"));
        QVERIFY(main.ui.messages[1].text.find("could not be started") != std::string::npos);
        QVERIFY(main.idle());
        QCOMPARE(slurp(installation.installed()), std::string("earlier traffic"));
        check_compiler_folder_clean(installation);
    }
};

QTEST_MAIN(GenerationE2eTest)
#include "generation_e2e_test.moc"
