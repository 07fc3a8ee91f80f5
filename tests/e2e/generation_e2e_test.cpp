// Whole generations driven through the main window: the generate button, the real traffic
// compiler and database builder started as processes from a program folder whose path holds a
// blank, and the installed traffic file read back with `zandor --dump`.
#include <signal.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "generator/startup/choices.h"
#include "generator/startup/start.h"
#include "generator/traffic/day_file.h"
#include "generator/traffic/install.h"
#include "generator/windows/busy_state.h"
#include "generator/windows/generate.h"
#include "generator/windows/startseite.h"
#include "generator/windows/traffic_day_window.h"
#include "platform/directory.h"
#include "platform/interaction.h"
#include "platform/paths.h"
#include "platform/qt/qt_interaction.h"
#include "platform/text_file.h"
#include "tests/e2e/traffic_dump.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::slurp;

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
    // Hanging: the first run never ends; HangingInstall: the installing run begins to overwrite
    // the installed traffic file and never ends. Either writes its endless child's process id
    // to sleeper().
    enum class Compiler { Copied, Slow, Missing, Hanging, HangingInstall };

    // `far_and_slow` adds a checked aircraft too slow to fly some partners within a day, and
    // checks the farthest partner.
    Installation(const generator::Edition& edition, Compiler with, bool far_and_slow = false)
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
        if (with == Compiler::Hanging || with == Compiler::HangingInstall) {
            copy_program(ZANDOR_PATH, compiler + "zandor.real");
            const std::string hang = "sleep 1000 & echo $! > '" + sleeper() + "'; wait";
            dir.write("Runvale Program/zandor/zandor",
                      "#!/bin/sh\n" +
                          (with == Compiler::Hanging
                               ? hang
                               : "case \"$*\" in *\" /na \"*) printf partial > '" + installed() +
                                     "'; " + hang + ";; *) exec \"$0.real\" \"$@\" ;; esac") +
                          "\n");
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
            used.emplace_back(a.checked || (far_and_slow && list.back().starts_with("KJFK")) ? "1"
                                                                                             : "0");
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
        if (far_and_slow) {
            catalogue.push_back(std::string("Balloon Five,60") + (edition.is_fsx() ? ",RAMP" : ""));
            used.emplace_back("1");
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
    std::string sleeper() const { return dir.path() + "sleeper.pid"; }

    test_support::TempDir dir{"runvale e2e"};
    std::string program;
    std::string simulator;
    std::string world;
    std::string compiler;
};

// The main window over an installation, filled as the start-up fills it, with the generate
// button wired as the program wires it.
struct MainWindow {
    MainWindow(const generator::Edition& edition, const Installation& installation,
               generator::GenerationServices services = {})
        : context(edition, ui, platform::dispatch_pending_events) {
        context.program_folder = installation.program;
        if (generator::locate_simulator(context, {}) != generator::Flow::Continue)
            qFatal("fspath.ini not read");
        window = std::make_unique<generator::Startseite>(context);
        window->fill(
            generator::load_start_values(context, generator::read_stored_main_airport(context)));
        generator::StartseiteHooks hooks;
        hooks.generate = [this, services] {
            generator::generate_traffic(*window, context, services);
        };
        window->set_hooks(std::move(hooks));
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) qWarning("main window not active");
    }

    QPushButton* button(std::string_view name) const {
        return window->findChild<QPushButton*>(QString::fromLatin1(name.data(), name.size()));
    }
    bool busy() const {
        if (button("flugplan")->text() != QString::fromLatin1(generator::kBusyCaption.data()))
            return false;
        if (window->cursor().shape() != Qt::WaitCursor) return false;
        return std::none_of(generator::kBusyButtons.begin(), generator::kBusyButtons.end(),
                            [&](std::string_view name) { return button(name)->isEnabled(); });
    }
    bool idle() const {
        if (button("flugplan")->text().remove('&') !=
            QString::fromLatin1(generator::kIdleCaption.data()))
            return false;
        return std::all_of(generator::kBusyButtons.begin(), generator::kBusyButtons.end(),
                           [&](std::string_view name) { return button(name)->isEnabled(); });
    }

    test_support::ScriptedInteraction ui;
    generator::ProgramContext context;
    std::unique_ptr<generator::Startseite> window;
};

// The compiler folder holds the programs, the settings and the compiler's log, nothing else.
void check_compiler_folder_clean(const Installation& installation) {
    const std::set<std::string> allowed = {"zandor", "zandor.real", "TrafficDatabaseBuilder",
                                           "zandor.ini", "zandor.log"};
    for (const auto& entry : platform::list_directory(installation.compiler)) {
        QVERIFY2(allowed.count(entry.name) == 1, entry.name.c_str());
    }
    QVERIFY(!platform::path_exists(installation.program + "temp"));
}

// After an installing generation: the status line tells what the dump shows was installed, and
// the "Traffic day" window shows that day beside the main window, which keeps the focus; the day
// file holds the same day. The arrivals and departures at the main airport are the dump's.
void check_day_shown(const MainWindow& main, const Installation& installation,
                     const e2e_test::Dump& dump) {
    const std::string status = main.window->status();
    QVERIFY2(status.rfind("Traffic_EDDF.bgl installed ", 0) == 0, status.c_str());
    QVERIFY2(status.find(": " + std::to_string(dump.plans.size()) + " flight plans, ") !=
                 std::string::npos,
             status.c_str());
    const generator::TrafficDayWindow* shown = main.window->day_window();
    QVERIFY(shown != nullptr);
    QVERIFY(shown->isVisible());
    QTest::qWait(20);
    QCOMPARE(QApplication::activeWindow(), main.window.get());

    const generator::TrafficDay& day = shown->day();
    QCOMPARE(day.plans.size(), dump.plans.size());
    std::vector<int> arrivals;
    std::vector<int> departures;
    for (const e2e_test::DumpPlan& plan : dump.plans) {
        arrivals.push_back(e2e_test::day(plan.legs.at(0).arrival));
        departures.push_back(e2e_test::day(plan.legs.at(1).departure));
    }
    std::sort(arrivals.begin(), arrivals.end());
    std::sort(departures.begin(), departures.end());
    QCOMPARE(shown->figures().arrivals, arrivals);
    QCOMPARE(shown->figures().departures, departures);

    const auto file = generator::read_day_file(installation.program + "Traffic_EDDF.day");
    if (!file) QFAIL(file.message().c_str());
    QCOMPARE(*file, day);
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

        const std::string listing = e2e_test::run_dump(ZANDOR_PATH, installation.installed());
        QVERIFY2(listing.rfind("Traffic file version 1, written by ", 0) == 0, listing.c_str());
        QVERIFY(listing.find(e.is_fsx() ? "written by TrafficDatabaseBuilder"
                                        : "written by zandor") != std::string::npos);
        const e2e_test::Dump dump = e2e_test::parse_dump(listing);
        e2e_test::check_day_of_traffic(
            dump, {"EDDF", {"EGLL", "LEMD", "LFPG"}, 3, kTimeBetween, kTimeOnGround});
        check_day_shown(main, installation, dump);
        QVERIFY(main.window->status().find("left out") == std::string::npos);
    }

    // A slow aircraft and a far partner: the compiler cannot time some plans and others do not
    // fit into a day. The status line says how many were left out and where to read why; the
    // counts and the day are those of the installed traffic.
    void leftOutPlansAreToldAndNotShown_data() {
        QTest::addColumn<QString>("edition");
        QTest::newRow("FSX") << "fsx";
        QTest::newRow("FS2004") << "fs2004";
    }
    void leftOutPlansAreToldAndNotShown() {
        QFETCH(QString, edition);
        const generator::Edition& e = edition_named(edition);
        Installation installation(e, Installation::Compiler::Copied, true);
        generator::GenerationServices services;
        services.time_of_day = [] { return 43210u; };  // a seed whose day leaves plans out
        MainWindow main(e, installation, services);

        main.button("flugplan")->click();

        const std::string listing = e2e_test::run_dump(ZANDOR_PATH, installation.installed());
        const e2e_test::Dump dump = e2e_test::parse_dump(listing);
        QVERIFY2(!dump.plans.empty(), listing.c_str());
        check_day_shown(main, installation, dump);
        const std::string status = main.window->status();
        const std::regex left_out(R"(; (\d+) of (\d+) flight plans left out$)");
        std::smatch m;
        QVERIFY2(std::regex_search(status, m, left_out), status.c_str());
        QVERIFY2(std::stoul(m[1]) > 0, status.c_str());
        QCOMPARE(std::stoul(m[1]) + dump.plans.size(), std::stoul(m[2]));

        // Why, in the day window's "Left out" table, and again from the day file after a
        // restart.
        const generator::TrafficDay& day = main.window->day_window()->day();
        int left = 0;
        for (const generator::LeftOutRow& row : day.left_out) {
            left += row.plans;
            if (row.plans == 0) continue;  // a partner no plan was drawn for
            QVERIFY2(row.reason.find("the flight from " + row.partner + " would take about ") == 0,
                     row.reason.c_str());
        }
        QCOMPARE(left, static_cast<int>(std::stoul(m[1])));
        QVERIFY(main.window->show_status_details());
        auto* table = main.window->day_window()->findChild<QTableWidget*>("left_out");
        QVERIFY(table != nullptr && table->isVisible());
        QCOMPARE(table->rowCount(), static_cast<int>(day.left_out.size()));
        const auto kept = generator::read_day_file(installation.program + "Traffic_EDDF.day");
        QVERIFY2(kept.ok(), kept.ok() ? "" : kept.message().c_str());
        QCOMPARE(kept->left_out, day.left_out);
    }

    // Plans the compiler could not time (a partner more than a day's flight away, an aircraft
    // whose title holds a comma and so reads without a cruise speed) were re-timed from the
    // arrival 0:00 and installed; the report counted the lines written, not what was installed.
    void leftOutPlansAreCountedAndNotInstalled_data() {
        QTest::addColumn<QString>("edition");
        QTest::newRow("FSX") << "fsx";
        QTest::newRow("FS2004") << "fs2004";
    }
    void leftOutPlansAreCountedAndNotInstalled() {
        QFETCH(QString, edition);
        const generator::Edition& e = edition_named(edition);
        Installation installation(e, Installation::Compiler::Copied);
        write_lines(installation.program + "airports_used.ini", {"0", "1", "1", "1", "1"});
        const std::string parking = e.is_fsx() ? ",GATE" : "";
        write_lines(installation.program + std::string(e.aircraft_catalogue),
                    {"Airliner One,450" + parking, "Freighter, Three,480" + parking});
        write_lines(installation.program + "aircrafts_used.ini", {"1", "1"});
        MainWindow main(e, installation);

        const generator::GenerationRun run = generator::run_generation(
            main.window->choices(), main.context, generator::GenerationServices{});
        QVERIFY2(run.installed(), run.message().c_str());
        const generator::GenerationSummary& summary = run.summary();

        const auto dump =
            e2e_test::parse_dump(e2e_test::run_dump(ZANDOR_PATH, installation.installed()));
        QCOMPARE(summary.flight_plans, static_cast<int>(dump.plans.size()));
        QCOMPARE(summary.plans_written, run.input.flight_plans);
        QCOMPARE(summary.flight_plans + summary.left_out_count(), summary.plans_written);
        QVERIFY(summary.left_out_count(generator::LeftOutReason::Untimed) > 0);
        std::set<std::string> aircraft, partners;
        for (const e2e_test::DumpPlan& plan : dump.plans) {
            aircraft.insert(plan.aircraft);
            partners.insert(plan.legs.at(0).from);
            const auto flight = compiler::flight_minutes(
                compiler::great_circle_nm(dump.airports.at(plan.legs[0].from),
                                          dump.airports.at("EDDF")),
                dump.knots.at(plan.aircraft));
            QVERIFY(flight.has_value());
            QCOMPARE(e2e_test::day(plan.legs[0].arrival - plan.legs[0].departure), *flight);
        }
        QCOMPARE(summary.aircraft, static_cast<int>(aircraft.size()));
        QCOMPARE(summary.partner_airports, static_cast<int>(partners.size()));
        QVERIFY(partners.count("KJFK") == 0);
        // The comma title's cruise speed reads as 0: only one aircraft flies.
        QCOMPARE(summary.aircraft, 1);
        for (const generator::LeftOutPlan& plan : summary.left_out) {
            const bool far = plan.plan.ends_with(",KJFK");
            const bool no_speed = plan.plan.starts_with("AC#2,");
            QVERIFY2(far || no_speed, plan.plan.c_str());
            if (plan.reason == generator::LeftOutReason::Untimed)
                QVERIFY2(!plan.why.empty(), plan.plan.c_str());
            // In words a user understands.
            if (no_speed) {
                QCOMPARE(plan.explanation,
                         std::string("the aircraft has no cruise speed in its aircraft.cfg"));
            } else {
                QVERIFY2(plan.explanation.starts_with("the flight from KJFK would take about "),
                         plan.explanation.c_str());
            }
        }
        // KJFK got none; a near partner may have drawn only plans of the aircraft without speed.
        const auto& without = summary.partners_without_flight;
        QVERIFY(std::find(without.begin(), without.end(), "KJFK") != without.end());
        for (const std::string& partner : without) QVERIFY(partners.count(partner) == 0);
    }

    // A compiler that never ends: Cancel (or Esc) in the busy window ends it with what it
    // started; the earlier traffic and its switched-off form stay as they were, the input files
    // are gone, the status line says "cancelled" and no box waits for a click.
    void cancelEndsACompilerThatNeverEnds_data() {
        QTest::addColumn<bool>("installing");
        QTest::addColumn<bool>("escape");
        QTest::newRow("first run, Cancel") << false << false;
        QTest::newRow("installing run, Esc") << true << true;
        QTest::newRow("installing run, Cancel") << true << false;
    }
    void cancelEndsACompilerThatNeverEnds() {
        QFETCH(bool, installing);
        QFETCH(bool, escape);
        const generator::Edition& e = generator::fs2004_edition();
        Installation installation(e, installing ? Installation::Compiler::HangingInstall
                                                : Installation::Compiler::Hanging);
        MainWindow main(e, installation);
        QPushButton* cancel = main.button(generator::kCancelButton);
        QVERIFY(cancel != nullptr && !cancel->isVisible());

        // Once the compiler's endless child runs, the user cancels.
        bool cancel_shown = false;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (!platform::path_exists(installation.sleeper())) return;
            user.stop();
            cancel_shown = cancel->isVisible() && cancel->isEnabled() && main.busy();
            if (escape) {
                QTest::keyClick(main.window.get(), Qt::Key_Escape);
            } else {
                cancel->click();
            }
        });
        user.start(20);
        main.button("flugplan")->click();
        user.stop();

        QVERIFY(cancel_shown);
        for (const auto& m : main.ui.messages)
            qWarning("message: %s / %s", m.title.c_str(), m.text.c_str());
        QVERIFY(main.ui.messages.empty());
        QVERIFY(main.idle());
        QVERIFY(!cancel->isVisible());
        QCOMPARE(slurp(installation.installed()), std::string("earlier traffic"));
        QCOMPARE(slurp(installation.installed() + ".bak"), std::string("switched off"));
        check_compiler_folder_clean(installation);
        const std::string status = main.window->status();
        QVERIFY2(status.find("cancelled") != std::string::npos, status.c_str());
        QVERIFY(!platform::path_exists(installation.program + "Traffic_EDDF.day"));
        const auto pid = platform::read_lines(installation.sleeper(), platform::LineBreaks::CrOrLf);
        QVERIFY(pid && !pid->empty());
        bool gone = false;
        for (int i = 0; i < 100 && !gone; ++i) {
            gone = ::kill(std::stoi(pid->front()), 0) != 0 ||
                   slurp("/proc/" + pid->front() + "/stat").find(") Z") != std::string::npos;
            if (!gone) QTest::qWait(20);
        }
        QVERIFY2(gone, "the compiler's child outlived the cancel");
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
        // The cause is in the status line too; there is no day to show.
        const std::string status = main.window->status();
        QVERIFY2(status.rfind("Traffic_EDDF.bgl not installed: ", 0) == 0, status.c_str());
        QVERIFY2(status.find("could not be started") != std::string::npos, status.c_str());
        QVERIFY(main.window->day_window() == nullptr);
        QVERIFY(!platform::path_exists(installation.program + "Traffic_EDDF.day"));
    }
};

QTEST_MAIN(GenerationE2eTest)
#include "generation_e2e_test.moc"
