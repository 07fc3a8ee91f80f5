// The picture of a generated day and the "Traffic day" window, on the offscreen platform.
#include "generator/windows/traffic_day_window.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "generator/windows/day_picture.h"
#include "tests/support/temp_dir.h"

namespace {

using generator::TrafficDay;

// Arrivals at 5:00 and 17:00, departures two hours later each.
TrafficDay two_plan_day() {
    TrafficDay day;
    day.main_airport = "EDDF";
    day.traffic_file = "Traffic_EDDF.bgl";
    day.made = "2026-12-13 14:02";
    day.time_between = 30;
    day.time_on_ground = 120;
    day.aircraft = {"Airliner One"};
    day.plans = {{1, "FDD1", "EGLL", {200, 300, 420, 520}},
                 {1, "FDD2", "LFPG", {950, 1020, 1140, 1210}}};
    return day;
}

// The picture's x of a minute and the middle of the arrival marks' band, as the picture lays
// them out at scale 1.
int x_of(double minute) {
    return static_cast<int>(110 + (960 - 24 - 110) * minute / 1440.0);
}
constexpr int kArrivalBand = 78 + 13;

bool is_blue(QRgb pixel) {
    return qBlue(pixel) > qRed(pixel) + 60;
}

}  // namespace

class TrafficDayWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void picture_marks_the_arrivals_on_the_day_axis() {
        const QImage image = generator::traffic_day_image(two_plan_day());
        QCOMPARE(image.size(), QSize(960, 600));
        for (const int minute : {300, 1020}) {
            QVERIFY2(is_blue(image.pixel(x_of(minute + 0.5), kArrivalBand)),
                     std::to_string(minute).c_str());
        }
        for (const int minute : {420, 700}) {
            QVERIFY2(!is_blue(image.pixel(x_of(minute + 0.5), kArrivalBand)),
                     std::to_string(minute).c_str());
        }
        QCOMPARE(generator::traffic_day_image(two_plan_day(), 2.0).size(), QSize(1920, 1200));
    }

    void save_picture_writes_a_png_and_notes_the_outcome() {
        test_support::TempDir dir;
        generator::TrafficDayWindow window;
        window.show_day(two_plan_day());
        QString suggested;
        QString answer = QString::fromStdString(dir.path() + "day");
        window.choose_file = [&](const QString& s) {
            suggested = s;
            return answer;
        };
        auto* note = window.findChild<QLabel*>("day_note");

        QTest::mouseClick(window.findChild<QPushButton*>("save_picture"), Qt::LeftButton);
        QVERIFY(suggested.endsWith("/Traffic_EDDF.png"));
        const QImage saved(QString::fromStdString(dir.path() + "day.png"), "PNG");
        QCOMPARE(saved.size(), generator::kDayPictureSize);
        QVERIFY(note->text().startsWith("Saved "));

        answer = QString::fromStdString(dir.path() + "no folder/day.png");
        window.save_picture();
        QVERIFY2(note->text().contains("could not be written"), qPrintable(note->text()));

        answer.clear();  // cancelled: nothing written, the note stays
        window.save_picture();
        QVERIFY(note->text().contains("could not be written"));
    }

    // The window appears beside the one the user works in and leaves it the focus.
    // The day showed the partners that got flights and said nothing of the plans left out or
    // of the partners that got none.
    void left_out_part_names_every_plan_left_out_and_every_partner_without_a_flight() {
        generator::TrafficDayWindow window;
        auto* part = window.findChild<QWidget*>("left_out_part");
        auto* table = window.findChild<QTableWidget*>("left_out");
        auto* note = window.findChild<QLabel*>("left_out_note");
        window.show_day(two_plan_day());
        QVERIFY(!part->isVisible());
        QVERIFY(!window.show_left_out());

        TrafficDay day = two_plan_day();
        day.left_out = {
            {"NZAR", "Airliner One", "the flight from NZAR would take about 26 hours", 5},
            {"EGLL", "Airliner One", "the compiler skipped the line: no", 1}};
        window.show_day(day);
        QVERIFY(part->isVisible());
        QCOMPARE(table->rowCount(), 2);
        const QStringList first = {"NZAR", "Airliner One", "5",
                                   "the flight from NZAR would take about 26 hours"};
        for (int column = 0; column < 4; ++column)
            QCOMPARE(table->item(0, column)->text(), first[column]);
        // EGLL got a flight as well; NZAR none.
        QCOMPARE(note->text(), QString("6 of 8 flight plans left out. No flight at all to NZAR."));

        // Many partners without a flight are counted in the line and named in the table.
        for (int i = 0; i < 13; ++i)
            day.left_out.push_back(
                {"ZZ" + std::to_string(10 + i), "", "no flight plan was drawn for it", 0});
        window.show_day(day);
        QCOMPARE(table->rowCount(), 15);
        QCOMPARE(note->text(), QString("6 of 8 flight plans left out. No flight at all to 14 "
                                       "partners, each named in the table."));
        QVERIFY(window.show_left_out());
        QCOMPARE(table->currentRow(), 0);
    }

    void opens_without_taking_the_focus() {
        QWidget owner;
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        auto* window = new generator::TrafficDayWindow(&owner);
        window->show_day(two_plan_day());
        QVERIFY(window->isVisible());
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), &owner);
        QVERIFY(!window->isModal());

        window->show_day(TrafficDay{});  // a second day replaces the first in the same window
        QCOMPARE(window->day(), TrafficDay{});
        QCOMPARE(window->windowTitle(), QString("Traffic day - "));
    }
};

QTEST_MAIN(TrafficDayWindowTest)
#include "traffic_day_window_test.moc"
