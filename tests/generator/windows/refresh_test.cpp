// The list refresh behind "Refresh lists", and the first start through the start-up, in a
// program folder laid out as installed, with the real airport list builder and the real
// aircraft scan against sample simulators.
#include "generator/windows/refresh.h"
#include "tests/support/scripted_interaction.h"

#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "generator/startup/list_renewal.h"
#include "generator/startup/shellw.h"
#include "generator/startup/start.h"
#include "generator/windows/check_list.h"
#include "generator/windows/launch.h"
#include "generator/windows/startseite.h"
#include "platform/paths.h"
#include "platform/qt/qt_interaction.h"
#include "platform/text_helpers.h"
#include "tests/support/installed_program.h"
#include "tools/aircraft_writer.h"

using test_support::InstalledProgram;
using test_support::lines_of;
using test_support::slurp;
using Lines = std::vector<std::string>;
using Message = test_support::ScriptedInteraction::Message;

namespace {

// Forty airport lines: EDDF at 5 and again at 12, EDDK at 6.
Lines fixed_airport_list() {
    // Filler codes run from X100 for i = 0 to X139 for i = 39, so only the three rows set below
    // can match EDDF or EDDK. Row 12 repeats EDDF with a different last field, which gives the
    // main-airport cases two entries for one code.
    Lines lines;
    for (int i = 0; i < 40; ++i) {
        lines.push_back("X" + std::to_string(100 + i) + ",N1* 0.00',E1* 0.00',1");
    }
    lines[5] = "EDDF,N50* 2.19',E8* 33.67',364";
    lines[6] = "EDDK,N50* 51.96',E7* 8.58',302";
    lines[12] = "EDDF,N50* 2.19',E8* 33.67',365";
    return lines;
}

// Row indices whose mark is set, in ascending order. The expected vectors in the tests are written
// in the same order, so the comparisons depend on it.
std::vector<int> checked_rows(const generator::CheckList& list) {
    std::vector<int> rows;
    for (int i = 0; i < list.count(); ++i) {
        if (list.is_checked(i)) rows.push_back(i);
    }
    return rows;
}

// Index of the first line starting with code, or -1 when none does. Callers pass the code with its
// comma, as in "EDDF,", so a longer code that merely begins with the same letters is not taken.
int row_beginning_with(const Lines& lines, const std::string& code) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.starts_with(code);
    });
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

// A program folder after an earlier start, and its main window wired as the program wires it.
struct Program {
    // Members are built in declaration order, so installed and ui exist before context is
    // constructed with the edition, ui and the event dispatcher. The builder argument lets a test
    // pick Builder::Missing, as the missing-builder case does.
    explicit Program(const generator::Edition& edition,
                     InstalledProgram::Builder builder = InstalledProgram::Builder::Copied)
        : installed(builder), context(edition, ui, platform::dispatch_pending_events) {
        // The working files are read from program_folder, so it must name the installed folder
        // before open() or launch() runs.
        context.program_folder = installed.program;
    }

    // Plain concatenation: the name goes straight after installed.program, which is also how the
    // expected "fspath.ini not found !" message in the missing-fspath case is formed.
    std::string file(const std::string& name) const { return installed.program + name; }
    void write(const std::string& name, const Lines& lines) const {
        // When a write fails, QVERIFY2 records the failure with the file name and returns from
        // this helper only. The calling test goes on.
        QVERIFY2(platform::write_lines(file(name), lines), name.c_str());
    }
    // The list and catalogue names come from the edition, so the same helpers reach differently
    // named files per edition, such as airports_FSX.txt or airports_FS2004.txt in the tests below.
    std::string airport_list() const { return file(std::string(context.edition.airport_list)); }
    std::string catalogue() const { return file(std::string(context.edition.aircraft_catalogue)); }

    // The working files of a user who had chosen things before: the airports at `checked`
    // and the aircraft "Comma Jet" and "Gone".
    void earlier_choices(const std::string& main_airport, const Lines& airports,
                         const std::vector<int>& checked = {}) const {
        // airport.ini holds only the main airport and times.ini the two time values. The selection
        // file gets one mark per airport line, so its length matches the list written just before.
        write("airport.ini", {main_airport});
        write("times.ini", {"5", "60"});
        write(std::string(context.edition.airport_list), airports);
        write("airports_used.ini", marks(airports.size(), checked));
        // Both catalogue entries are marked in aircrafts_used.ini. A refresh that rescans the
        // aircraft then shows which marks follow a title that is still there ("Comma Jet") and
        // which vanish with their title ("Gone").
        write(std::string(context.edition.aircraft_catalogue), {"Comma Jet,450", "Gone,300"});
        write("aircrafts_used.ini", {"1", "1"});
    }
    // A selection file's lines: 1 at `checked`, else 0.
    static Lines marks(size_t count, const std::vector<int>& checked) {
        // Starts with count zeros and puts "1" at each given row. Rows must lie below count, since
        // operator[] does not check the index.
        Lines lines(count, "0");
        for (const int row : checked) lines[static_cast<size_t>(row)] = "1";
        return lines;
    }

    // The refresh hook captures this rather than a copy of run, so a test may assign p.run after
    // open() and the next click uses the new runner, as the builder cases do. end_program only
    // counts, which leaves the window alive for the checks.
    void set_hooks(generator::Startseite& shown) {
        generator::StartseiteHooks hooks;
        hooks.refresh_lists = [this, &shown] { generator::refresh_lists(shown, context, run); };
        hooks.end_program = [this] { ++ends; };
        shown.set_hooks(std::move(hooks));
    }

    // Reads the working files as the start-up does and shows the main window.
    generator::Startseite& open() {
        // Any result other than Continue is reported as fspath.ini not read and aborts the whole
        // test binary through qFatal. Every test that calls open() therefore writes fspath.ini
        // first.
        if (generator::locate_simulator(context, {}) != generator::Flow::Continue)
            qFatal("fspath.ini not read");
        // The window is created over the shared context and filled with the start values for the
        // stored main airport. It gets the test hooks before it is shown, so no click can reach it
        // without them.
        window = std::make_unique<generator::Startseite>(context);
        window->fill(
            generator::load_start_values(context, generator::read_stored_main_airport(context)));
        set_hooks(*window);
        window->show();
        return *window;
    }

    // The start-up's services for a first start with the real set-up and no running simulator.
    generator::LaunchServices first_start_services() const {
        // find_simulator returns an empty string, the no-running-simulator case named above, and
        // the first-start tests answer the folder prompts from ui.folder_answers. The set-up
        // itself is the real first_start_setup with the program's own runner.
        generator::LaunchServices services;
        services.program_folder = installed.program;
        services.find_simulator = [] { return std::string(); };
        services.first_start_setup = [](generator::ProgramContext& context) {
            return generator::first_start_setup(context, generator::program_runner(context));
        };
        return services;
    }

    static void click_refresh(generator::Startseite& shown) {
        // The button is found by its object name. QTest::mouseClick sends the press and release at
        // once, and the tests read the results right after the call, so they rely on the refresh
        // hook having run during the click.
        auto* refreshen = shown.findChild<QPushButton*>("refreshen");
        QVERIFY(refreshen != nullptr);
        QTest::mouseClick(refreshen, Qt::LeftButton);
    }

    InstalledProgram installed;
    test_support::ScriptedInteraction ui;
    generator::ProgramContext context;
    std::unique_ptr<generator::Startseite> window;
    // Tests assign a lambda here that takes the command line as std::string_view and returns bool,
    // to replace or wrap the builder run.
    generator::ProgramRunner run;  // empty: the program's own runner
    int ends = 0;
};

}  // namespace

// Each private slot is one test. A slot ending in _data supplies the rows that its namesake reads
// with QFETCH, once per row.
class RefreshTest : public QObject {
    Q_OBJECT

  private slots:
    void fsx_keeps_the_choices_and_checks_the_main_airport_data();
    void fsx_keeps_the_choices_and_checks_the_main_airport();
    void fs2004_marks_stay_with_unchanged_lines();
    void fs2004_renews_the_airport_list_with_the_builder();
    void fsx_renews_both_airport_files_from_the_scenery();
    void missing_fspath_ends_the_program_after_rebuilding();
    void missing_builder_keeps_the_lists_and_the_choices();
    void first_start_through_the_start_up_fills_the_window();
    void fsx_first_start_keeps_the_shipped_list_when_the_scenery_has_no_area();
};

// The earlier marks are rows 3 and 20. EDDF adds both of its rows, 5 and 12, and the expected top
// entry is the later one, 12. Lower-case eddf matches no line, so only the earlier marks remain
// and the view stays at row 0. The empty text is in every line and checks all 40 rows, and top -1
// leaves the scroll position uncompared.
void RefreshTest::fsx_keeps_the_choices_and_checks_the_main_airport_data() {
    QTest::addColumn<QString>("main_airport");
    QTest::addColumn<std::vector<int>>("checked");
    QTest::addColumn<int>("top");  // -1: not compared
    QTest::newRow("EDDF: both entries, the last at the top")
        << "EDDF" << std::vector<int>{3, 5, 12, 20} << 12;
    QTest::newRow("lower case matches nothing") << "eddf" << std::vector<int>{3, 20} << 0;
    std::vector<int> all(40);
    for (int i = 0; i < 40; ++i) all[static_cast<size_t>(i)] = i;
    QTest::newRow("empty text is in every entry") << "" << all << -1;
}

void RefreshTest::fsx_keeps_the_choices_and_checks_the_main_airport() {
    QFETCH(QString, main_airport);
    QFETCH(std::vector<int>, checked);
    QFETCH(int, top);
    // The test expects the airport list to stay the forty fixed lines after the click, while the
    // aircraft side is scanned from the one model written below.
    Program p(generator::fsx_edition());
    const std::string simulator = p.installed.fsx_simulator();
    const std::string aircraft = simulator + "/SimObjects/Airplanes/";
    // The model's title "Comma Jet, Retro" gives the list title "Comma Jet". That equals the
    // catalogue title from earlier_choices, so its mark is expected to survive the rescan.
    tools::AircraftModel comma{"RV_COMMA", "COMMA", {{"Comma Jet, Retro", "GATE"}}};
    QVERIFY(tools::write_aircraft(aircraft, comma, tools::CfgStyle::Fsx));
    const Lines airports = fixed_airport_list();
    p.earlier_choices(main_airport.toStdString(), airports, {3, 20});
    // fspath.ini holds the simulator folder and then the aircraft folder, each ending in a slash.
    p.write("fspath.ini", {simulator + "/", aircraft});
    generator::Startseite& window = p.open();

    Program::click_refresh(window);

    // No message box, the window still shown and end_program never called: a refresh that found
    // everything ends quietly.
    QVERIFY(p.ui.messages.empty());
    QVERIFY(window.isVisible());
    QCOMPARE(p.ends, 0);
    QCOMPARE(window.flughaefen().entries().to_vector(), airports);
    QCOMPARE(checked_rows(window.flughaefen()), checked);
    // QTRY_COMPARE keeps processing events until the value matches or its timeout passes, so a
    // scroll applied after the click still counts.
    if (top >= 0) QTRY_COMPARE(window.flughaefen().top_entry(), top);
    // After the refresh neither list has a current row.
    QCOMPARE(window.flughaefen().current(), -1);
    // The aircraft side is rescanned: titles before the first comma; "Comma Jet" is there
    // again and keeps its mark, "Gone" has gone.
    const Lines titles = window.flugzeuge().entries().to_vector();
    const auto comma_jet = std::find(titles.begin(), titles.end(), "Comma Jet");
    QVERIFY(comma_jet != titles.end());
    QVERIFY(std::find(titles.begin(), titles.end(), "Gone") == titles.end());
    const int comma_row = static_cast<int>(comma_jet - titles.begin());
    QCOMPARE(checked_rows(window.flugzeuge()), std::vector<int>{comma_row});
    QCOMPARE(window.flugzeuge().current(), -1);
    // Both selection files hold the marks at once.
    QCOMPARE(lines_of(p.file("airports_used.ini")), Program::marks(airports.size(), checked));
    // The catalogue is rewritten with the scan, one line per title now in the list.
    QCOMPARE(lines_of(p.catalogue()).size(), titles.size());
    QCOMPARE(lines_of(p.file("aircrafts_used.ini")), Program::marks(titles.size(), {comma_row}));
}

// The builder rewrites the list: an added line, a changed one, a removed one; every unchanged
// line keeps its mark wherever it now stands, and a cancelled run changes nothing at all.
void RefreshTest::fs2004_marks_stay_with_unchanged_lines() {
    // Marks go to EGLL, LFPG and LOWW, rows 0 to 2. EDDF is row 4 and the main airport.
    Program p(generator::fs2004_edition());
    const std::string simulator = p.installed.fs2004_simulator(5);
    const Lines before = {"EGLL,N51* 28.23',W0* 27.71',83", "LFPG,N49* 0.77',E2* 33.00',392",
                          "LOWW,N48* 6.62',E16* 34.18',600", "LSZH,N47* 27.89',E8* 32.93',1417",
                          "EDDF,N50* 2.19',E8* 33.67',364"};
    p.earlier_choices("EDDF", before, {0, 1, 2});
    p.write("fspath.ini", {simulator + "/"});
    generator::Startseite& window = p.open();
    const Lines renewed = {"EDDF,N50* 2.19',E8* 33.67',364", "EDDM,N48* 21.22',E11* 47.17',1487",
                           "EGLL,N51* 28.23',W0* 27.71',83", "LFPG,N49* 0.77',E2* 33.00',390",
                           "LSZH,N47* 27.89',E8* 32.93',1417"};
    // While cancel is true the runner writes nothing but still returns true. Otherwise it writes
    // renewed over the list file, as a finished builder run would.
    bool cancel = true;
    p.run = [&](std::string_view) {
        if (!cancel) p.write(std::string(p.context.edition.airport_list), renewed);
        return true;
    };
    // Taken before any click, to show that a cancelled refresh leaves the aircraft list and the
    // selection file as they were.
    const Lines aircraft_before = window.flugzeuge().entries().to_vector();
    const std::string used_before = slurp(p.file("airports_used.ini"));

    // Cancelled: the builder wrote nothing.
    Program::click_refresh(window);
    QCOMPARE(p.ui.messages.size(), size_t{1});
    QCOMPARE(p.ui.messages[0].text, generator::no_new_airport_list_message(p.airport_list()));
    QVERIFY(window.isVisible());
    QCOMPARE(window.flughaefen().entries().to_vector(), before);
    // Rows 0 to 2 are the earlier marks. Row 4 is EDDF, checked because it is the main airport.
    QCOMPARE(checked_rows(window.flughaefen()), (std::vector<int>{0, 1, 2, 4}));
    QCOMPARE(window.flugzeuge().entries().to_vector(), aircraft_before);
    // Both aircraft keep the marks from aircrafts_used.ini, since nothing was rescanned.
    QCOMPARE(checked_rows(window.flugzeuge()), (std::vector<int>{0, 1}));
    QCOMPARE(slurp(p.file("airports_used.ini")), used_before);
    QVERIFY(!window.status().starts_with("Lists renewed"));

    // Renewed: EGLL keeps its mark at its new place, LFPG's line changed, LOWW's has gone, EDDM
    // is new; EDDF is the main airport.
    p.ui.messages.clear();
    cancel = false;
    Program::click_refresh(window);
    QCOMPARE(p.ui.messages, std::vector<Message>{});
    QCOMPARE(window.flughaefen().entries().to_vector(), renewed);
    // Marks follow the line text. EGLL's unchanged line is now row 2 and stays checked. LFPG's
    // line differs in its last field (392 before, 390 now) and loses its mark, and LOWW is gone.
    // The new EDDM is unchecked, and EDDF at row 0 is checked as the main airport.
    QCOMPARE(checked_rows(window.flughaefen()), (std::vector<int>{0, 2}));
    QCOMPARE(lines_of(p.file("airports_used.ini")), (Lines{"1", "0", "1", "0", "0"}));
    // The status line says what changed: LFPG's new line and EDDM came, LFPG's old line and
    // LOWW went, both checked; the sample aircraft came and both aircraft of before went.
    QCOMPARE(QString::fromStdString(window.status()),
             QString("Lists renewed: %1 aircraft added, 2 aircraft gone, 2 airports added, 2 "
                     "airports gone; your choices kept, but 2 checked aircraft and 2 checked "
                     "airports are gone")
                 .arg(window.flugzeuge().count()));
}

// Runs the installed builder through the program's own runner. The list is expected back with
// twenty lines, with OLD1 and the old EDDF line gone.
void RefreshTest::fs2004_renews_the_airport_list_with_the_builder() {
    Program p(generator::fs2004_edition());
    const std::string simulator = p.installed.fs2004_simulator(20);
    p.installed.dir.write("Runvale Program/zandor/Quarnel.ini",
                          "[General]\r\nFS2004Folder=" + simulator + "/\r\n");
    // Both earlier lines are checked, but neither text comes back in the built list. So only
    // EDDF's new line is expected checked, and only as the main airport.
    p.earlier_choices("EDDF", {"OLD1,N1* 0.00',E1* 0.00',1", "EDDF,old line"}, {0, 1});
    p.write("fspath.ini", {simulator + "/"});
    generator::Startseite& window = p.open();
    bool visible_while_building = true;
    // Wraps the program's own runner to record whether the window was visible while the builder
    // ran. The test expects it hidden then and shown again afterwards.
    p.run = [&](std::string_view line) {
        visible_while_building = window.isVisible();
        return generator::program_runner(p.context)(line);
    };

    Program::click_refresh(window);

    QVERIFY(!visible_while_building);
    QCOMPARE(p.ui.messages, std::vector<Message>{});
    QVERIFY(window.isVisible());
    const Lines airports = lines_of(p.airport_list());
    QCOMPARE(airports.size(), size_t{20});
    QCOMPARE(window.flughaefen().entries().to_vector(), airports);
    // The builder's "Airports_FS2004.txt" replaced the list in place, not beside it.
    int lists = 0;
    for (const auto& entry : std::filesystem::directory_iterator(p.installed.program)) {
        if (platform::equals_ignore_case(entry.path().filename().string(), "airports_fs2004.txt"))
            ++lists;
    }
    QCOMPARE(lists, 1);
    const int eddf = row_beginning_with(airports, "EDDF,");
    QVERIFY(eddf >= 0);
    QCOMPARE(checked_rows(window.flughaefen()), std::vector<int>{eddf});
    QTRY_COMPARE(window.flughaefen().top_entry(), eddf);
    // Twenty marks with only EDDF's row set, written during the refresh rather than on exit.
    QCOMPARE(lines_of(p.file("airports_used.ini")), Program::marks(20, {eddf}));
    const size_t aircraft = static_cast<size_t>(window.flugzeuge().count());
    QVERIFY(aircraft > 0);
    // No title from before is in the rescan, so every aircraft mark is 0.
    QCOMPARE(lines_of(p.file("aircrafts_used.ini")), Lines(aircraft, "0"));
}

// With fsx_edition(), the refresh is expected to rebuild both airports_FSX.txt and
// airports_tdbb.dat from the simulator's scenery and to record the Scenery.cfg path in
// airport_note.
void RefreshTest::fsx_renews_both_airport_files_from_the_scenery() {
    Program p(generator::fsx_edition());
    const std::string simulator = p.installed.fsx_simulator(20);
    const std::string aircraft = simulator + "/SimObjects/Airplanes/";
    p.installed.dir.write("Runvale Program/zandor/Quarnel.ini",
                          "[General]\r\nFSXFolder=" + simulator + "/\r\n");
    p.earlier_choices("EDDF", {"OLD1,N1* 0.00',E1* 0.00',1", "EDDF,old line"});
    // An old one-line database, which the refresh must replace so that it lines up with the new
    // list.
    p.write("airports_tdbb.dat", {"OLD1,\"Old\",,,1,1,1"});
    p.write("fspath.ini", {simulator + "/", aircraft});
    generator::Startseite& window = p.open();

    Program::click_refresh(window);

    QCOMPARE(p.ui.messages, std::vector<Message>{});
    QVERIFY(window.isVisible());
    QCOMPARE(p.context.airport_note, "Airports from the FSX scenery (" +
                                         platform::native_separators(simulator + "/Scenery.cfg") +
                                         ").");
    const Lines airports = lines_of(p.file("airports_FSX.txt"));
    QCOMPARE(airports.size(), size_t{20});
    QCOMPARE(window.flughaefen().entries().to_vector(), airports);
    // The database must match the list row for row: the same length and the same four leading
    // characters at each index.
    const Lines database = lines_of(p.file("airports_tdbb.dat"));
    QCOMPARE(database.size(), airports.size());
    for (size_t i = 0; i < airports.size(); ++i) {
        QCOMPARE(database[i].substr(0, 4), airports[i].substr(0, 4));
    }
    const int eddf = row_beginning_with(airports, "EDDF,");
    QVERIFY(eddf >= 0);
    // earlier_choices gave no marks here, so EDDF is checked only because it is the main airport.
    QCOMPARE(checked_rows(window.flughaefen()), std::vector<int>{eddf});
    // The selection file holds the marks at once: the main airport's entry.
    QCOMPARE(lines_of(p.file("airports_used.ini")), Program::marks(20, {eddf}));
    const size_t titles = static_cast<size_t>(window.flugzeuge().count());
    QVERIFY(titles > 0);
    // None of the earlier titles is in the rescan, so every aircraft mark is 0.
    QCOMPARE(lines_of(p.file("aircrafts_used.ini")), Lines(titles, "0"));
}

// fspath.ini exists while the window opens and is removed afterwards, so the refresh is the first
// step to miss it.
void RefreshTest::missing_fspath_ends_the_program_after_rebuilding() {
    Program p(generator::fsx_edition());
    const std::string simulator = p.installed.fsx_simulator();
    p.earlier_choices("EDDF", fixed_airport_list());
    p.write("fspath.ini", {simulator + "/", simulator + "/SimObjects/Airplanes/"});
    generator::Startseite& window = p.open();
    std::filesystem::remove(p.file("fspath.ini"));

    Program::click_refresh(window);

    // One message titled Break, whose text is the program folder joined with "fspath.ini not found
    // !". The window is then ended at once, counted once in ends and hidden.
    QCOMPARE(p.ui.messages,
             (std::vector<Message>{{"Break", p.installed.program + "fspath.ini not found !"}}));
    QVERIFY(window.ended_at_once());
    QCOMPARE(p.ends, 1);
    QVERIFY(!window.isVisible());
    // The lists were rebuilt before the check; nothing was saved after it.
    QCOMPARE(lines_of(p.file("airports_used.ini")), Program::marks(40, {5, 12}));
    QCOMPARE(lines_of(p.file("airport.ini")), Lines{"EDDF"});
}

// Builder::Missing makes starting the builder fail. The first message is the warning for that, and
// the second is the note that no new airport list was made.
void RefreshTest::missing_builder_keeps_the_lists_and_the_choices() {
    Program p(generator::fs2004_edition(), InstalledProgram::Builder::Missing);
    const std::string simulator = p.installed.fs2004_simulator(5);
    const Lines previous = {"EDDF,N50* 2.19',E8* 33.67',364", "EDDK,N50* 51.96',E7* 8.58',302",
                            "EGLL,N51* 28.23',W0* 27.71',83"};
    p.earlier_choices("EDDF", previous, {2});
    p.write("fspath.ini", {simulator + "/"});
    generator::Startseite& window = p.open();

    Program::click_refresh(window);

    QCOMPARE(p.ui.messages, (std::vector<Message>{
                                {"Runvale", "Starten der Anwendung ist fehlgeschlagen!",
                                 platform::MessageIcon::Warning},
                                {"Break", generator::no_new_airport_list_message(p.airport_list()),
                                 platform::MessageIcon::None}}));
    QVERIFY(window.isVisible());
    QCOMPARE(p.ends, 0);
    QCOMPARE(lines_of(p.airport_list()), previous);
    QCOMPARE(window.flughaefen().entries().to_vector(), previous);
    // EGLL keeps its earlier mark at row 2 and EDDF at row 0 is added as the main airport. The
    // selection file holds the same marks.
    QCOMPARE(checked_rows(window.flughaefen()), (std::vector<int>{0, 2}));
    QCOMPARE(lines_of(p.file("airports_used.ini")), (Lines{"0", "0", "1"}));
    // The status line keeps the reason in view.
    QCOMPARE(window.status(), generator::kept_airport_list_note(""));
    // The aircraft list and its marks stay as loaded, so a failed builder start leaves the
    // aircraft side as it was.
    QCOMPARE(window.flugzeuge().entries().to_vector(), (Lines{"Comma Jet", "Gone"}));
    QCOMPARE(checked_rows(window.flugzeuge()), (std::vector<int>{0, 1}));
}

void RefreshTest::first_start_through_the_start_up_fills_the_window() {
    // No fspath.ini is written, so launch runs the first start. It asks once for the simulator
    // folder and builds the airport list with the real builder.
    Program p(generator::fs2004_edition());
    const std::string simulator = p.installed.fs2004_simulator(20);
    p.write("airport.ini", {"EDDF"});
    p.write("times.ini", {"5", "60"});
    // A one-line list that the first start's builder run is expected to replace with twenty lines.
    p.write("airports_FS2004.txt", {"OLD1,N1* 0.00',E1* 0.00',1"});
    // One answer for the single prompt "Select FS2004-Path".
    p.ui.folder_answers = {simulator};
    generator::Launched launched = generator::launch(p.context, p.first_start_services());

    QCOMPARE(launched.outcome, generator::LaunchOutcome::Shown);
    QCOMPARE(p.ui.messages, std::vector<Message>{});
    QCOMPARE(p.ui.prompts, Lines{"Select FS2004-Path"});
    generator::Startseite& window = *launched.window;
    const Lines airports = lines_of(p.airport_list());
    QCOMPARE(airports.size(), size_t{20});
    QCOMPARE(window.flughaefen().entries().to_vector(), airports);
    const int eddf = row_beginning_with(airports, "EDDF,");
    QCOMPARE(checked_rows(window.flughaefen()), std::vector<int>{eddf});
    QVERIFY(window.flugzeuge().count() > 0);
    // No aircrafts_used.ini exists, so no aircraft starts checked.
    QCOMPARE(checked_rows(window.flugzeuge()), std::vector<int>{});

    // A refresh right after gives the same lists.
    p.set_hooks(window);
    // set_hooks just before gave the window from launch this helper's hooks, so the click runs
    // refresh_lists with p.run, the program's own runner.
    Program::click_refresh(window);
    QCOMPARE(p.ui.messages, std::vector<Message>{});
    QVERIFY(window.isVisible());
    QCOMPARE(window.flughaefen().entries().to_vector(), airports);
    QCOMPARE(checked_rows(window.flughaefen()), std::vector<int>{eddf});
}

// The FSX set-up over a Scenery.cfg without areas replaced the shipped airport list with none.
void RefreshTest::fsx_first_start_keeps_the_shipped_list_when_the_scenery_has_no_area() {
    Program p(generator::fsx_edition());
    const std::string simulator = p.installed.fsx_simulator(20);
    // Cutting dir.path() off the front gives the simulator path relative to the installed
    // directory, which dir.write takes. The empty content gives a Scenery.cfg with no area.
    p.installed.dir.write(simulator.substr(p.installed.dir.path().size()) + "/Scenery.cfg", "");
    const Lines shipped = {"EDDF,N50* 2.19',E8* 33.67',364", "EGLL,N51* 28.23',W0* 27.71',83"};
    p.write("airports_FSX.txt", shipped);
    p.write("airport.ini", {"EDDF"});
    p.write("times.ini", {"5", "60"});
    // Two answers: the simulator folder and then its aircraft folder.
    p.ui.folder_answers = {simulator, simulator + "/SimObjects/Airplanes"};
    generator::Launched launched = generator::launch(p.context, p.first_start_services());

    QCOMPARE(launched.outcome, generator::LaunchOutcome::Shown);
    QCOMPARE(p.ui.messages, std::vector<Message>{});
    // The shipped two-line list must survive unchanged in the file and in the window. The status
    // line gives the reason together with the Scenery.cfg path in native separators.
    QCOMPARE(lines_of(p.airport_list()), shipped);
    QCOMPARE(launched.window->flughaefen().entries().to_vector(), shipped);
    QCOMPARE(
        launched.window->status(),
        generator::kept_airport_list_note("found no scenery area to read in " +
                                          platform::native_separators(simulator + "/Scenery.cfg")));
}

// QTEST_MAIN supplies main(), which creates the application and runs every private slot of
// RefreshTest. The .moc include provides the meta-object code that Q_OBJECT needs for a class
// declared in a .cpp file.
QTEST_MAIN(RefreshTest)
#include "refresh_test.moc"
