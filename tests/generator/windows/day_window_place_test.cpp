// Where the "Traffic day" window opens, with real windows on two screens of the offscreen
// platform (1600 x 1000 and 1280 x 720, see two_screens.json), and the one day window that the
// main window and the Traffic Switch dialog share.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "generator/traffic/day_file.h"
#include "generator/windows/traffic_day_window.h"
#include "tests/generator/traffic/sample_day.h"
#include "tests/generator/windows/window_fixture.h"

using generator_test::WindowFixture;

namespace {

// 40 partners and 24 aircraft types with long titles, one plan each.
generator::TrafficDay busy_day() {
    generator::TrafficDay day = traffic_tests::sample_day();
    day.aircraft.clear();
    day.plans.clear();
    for (int i = 0; i < 24; ++i) {
        day.aircraft.push_back("Airliner " + std::to_string(i) +
                               " in the livery of a long-named carrier, winglets");
    }
    for (int i = 0; i < 40; ++i) {
        const int arrival = 300 + 10 * i;
        day.plans.push_back({i % 24 + 1,
                             "D-A" + std::to_string(100 + i),
                             "K" + std::to_string(100 + i),
                             {arrival - 90, arrival, arrival + 60, arrival + 150}});
    }
    return day;
}

// A program folder with 300 airports and 18 aircraft, and a traffic file with its day.
struct Program : WindowFixture {
    Program() {
        std::vector<std::string> airports;
        for (int i = 0; i < 300; ++i) {
            airports.push_back("K" + std::to_string(100 + i) + ",N50* 2.00',E8* 34.22',364");
        }
        write(airport_list(), airports);
        std::vector<std::string> aircraft;
        for (int i = 0; i < 18; ++i) aircraft.push_back("Airliner " + std::to_string(i) + ",450");
        write(catalogue(), aircraft);
        write("airport.ini", {"K150"});
        write("times.ini", {"5", "60"});
        context.simulator_folder = dir.mkdir("sim");
        dir.write("sim/Scenery/World/Scenery/Traffic_EDDF.bgl", "traffic");
        // The day of that very traffic file, as a generation records it.
        generator::TrafficDay day = busy_day();
        day.traffic_stamp =
            generator::traffic_file_stamp(dir.path() + "sim/Scenery/World/Scenery/Traffic_EDDF.bgl")
                .value_or("");
        generator::write_day_file(generator::day_file_path(dir.path(), "Traffic_EDDF.bgl"), day);
    }

    // The main window on `screen`, fitted to it as at a start there.
    generator::Startseite& open_on(const QScreen& screen) {
        window = std::make_unique<generator::Startseite>(context);
        window->fill(
            generator::load_start_values(context, generator::read_stored_main_airport(context)));
        window->move(screen.availableGeometry().topLeft() + QPoint(40, 40));
        window->show();
        window->fit_to(screen.availableGeometry(), generator::Startseite::layout_size());
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) qWarning("main window not active");
        return *window;
    }
};

QRect on_screen(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// What the user reads of a list's first three visible entries: check box and text.
std::vector<QRect> first_entries(const generator::CheckList& list) {
    std::vector<QRect> seen;
    for (int row = list.top_entry(); row < list.top_entry() + 3 && row < list.count(); ++row) {
        const QRect entry = list.visualRect(list.model()->index(row, 0));
        const int text =
            list.fontMetrics().horizontalAdvance(QString::fromStdString(list.text(row)));
        seen.emplace_back(list.viewport()->mapToGlobal(entry.topLeft()),
                          QSize(std::min(entry.width(), text + 24), entry.height()));
    }
    return seen;
}

// The controls a day window must never cover: the generate button and the main airport, the
// buttons at the top, what the first entries of both lists show, and the status line.
std::vector<std::pair<QString, QRect>> must_stay_seen(const Program& p) {
    std::vector<std::pair<QString, QRect>> seen;
    for (const char* name :
         {"flugplan", "hauptflughafen", "refreshen", "Command1", "status_line"}) {
        seen.emplace_back(name, on_screen(p.child(name)));
    }
    for (const char* name : {"flughaefen", "flugzeuge"}) {
        for (const QRect& entry : first_entries(p.list(name))) seen.emplace_back(name, entry);
    }
    return seen;
}

const QScreen& screen_named(const QString& name) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) return *screen;
    }
    qFatal("no screen %s", qPrintable(name));
}

int day_windows() {
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "traffic_day") ++count;
    }
    return count;
}

}  // namespace

class DayWindowPlaceTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 2); }

    void opens_clear_of_the_generate_button_and_the_lists_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("1600 x 1000") << "wide";
        QTest::newRow("1280 x 720") << "small";
    }
    void opens_clear_of_the_generate_button_and_the_lists() {
        QFETCH(QString, screen);
        const QScreen& shown_on = screen_named(screen);
        QCOMPARE(shown_on.size(), screen == "wide" ? QSize(1600, 1000) : QSize(1280, 720));
        Program p;
        generator::Startseite& window = p.open_on(shown_on);
        QCOMPARE(window.screen(), &shown_on);
        window.show_day(busy_day());
        const generator::TrafficDayWindow* day = window.day_window();
        QVERIFY(day != nullptr && day->isVisible());
        QVERIFY(shown_on.availableGeometry().contains(day->frameGeometry()));
        for (const auto& [name, place] : must_stay_seen(p)) {
            QVERIFY2(!day->frameGeometry().intersects(place), qPrintable(name));
        }
        // The picture is scaled to the room, not cut: the window is at least half its size.
        QVERIFY(day->width() >= 480);
        QCOMPARE(QApplication::activeWindow(), &window);

        // Every partner and aircraft type is listed, each name whole in its tool tip.
        const auto* partners = day->findChild<QTreeWidget*>("day_partners");
        const auto* aircraft = day->findChild<QTreeWidget*>("day_aircraft");
        QCOMPARE(partners->topLevelItemCount(), 40);
        QCOMPARE(aircraft->topLevelItemCount(), 24);
        const QTreeWidgetItem* last = aircraft->topLevelItem(23);
        QCOMPARE(last->toolTip(0), last->text(0) + ": 1");
        QVERIFY(last->text(0).startsWith("Airliner ") && last->text(0).endsWith(", winglets"));
    }

    // Show in the Traffic Switch dialog brings the same day window up over the dialog with the
    // focus, clear of the dialog; closing it gives the focus back to the dialog, and Ok hands
    // it back to the main window.
    void traffic_switch_show_reuses_the_one_day_window() {
        Program p;
        generator::Startseite& window = p.open_on(screen_named("small"));
        window.show_day(busy_day());
        generator::TrafficDayWindow* day = window.day_window();
        QTest::mouseClick(day->findChild<QPushButton*>("close_day"), Qt::LeftButton);
        QVERIFY(!day->isVisible());
        window.move(window.pos() - QPoint(250, 0));  // off the screen's middle
        bool checked = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog != nullptr);
            // The dialog opens over the middle of the main window (give or take its frame).
            const QPoint off_middle = dialog->geometry().center() - window.geometry().center();
            QVERIFY(off_middle.manhattanLength() <= 8);
            QTest::mouseClick(dialog->findChild<QPushButton*>("show_day"), Qt::LeftButton);
            QCOMPARE(window.day_window(), day);
            QCOMPARE(day_windows(), 1);
            QVERIFY(day->isVisible());
            QTRY_COMPARE(QApplication::activeWindow(), day);
            QVERIFY(!day->frameGeometry().intersects(dialog->frameGeometry()));
            for (const auto& [name, place] : must_stay_seen(p)) {
                QVERIFY2(!day->frameGeometry().intersects(place), qPrintable(name));
            }
            QTest::keyClick(day->findChild<QTreeWidget*>("day_partners"), Qt::Key_End);
            QTest::mouseClick(day->findChild<QPushButton*>("close_day"), Qt::LeftButton);
            QTRY_COMPARE(QApplication::activeWindow(), dialog);
            // Shown again, and left open as the dialog closes.
            QTest::mouseClick(dialog->findChild<QPushButton*>("show_day"), Qt::LeftButton);
            QTRY_COMPARE(QApplication::activeWindow(), day);
            checked = true;
            QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        QTest::mouseClick(p.button("Command1"), Qt::LeftButton);
        QVERIFY(checked);
        QCOMPARE(window.day_window(), day);
        QCOMPARE(day->parentWidget(), &window);
        QVERIFY(day->isVisible());
        QCOMPARE(day_windows(), 1);
        window.show_day(busy_day());  // the next generation's day: the same window
        QCOMPARE(window.day_window(), day);
        QCOMPARE(day_windows(), 1);
    }
};

QTEST_MAIN(DayWindowPlaceTest)
#include "day_window_place_test.moc"
