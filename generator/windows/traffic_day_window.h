// The "Traffic day" window: the picture of one generated day, scaled to the window, with
// "Save picture..." to keep it as a PNG file. It never blocks its owner and opens without
// taking the focus. Window thread only.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "generator/traffic/traffic_day.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace generator {

class TrafficDayWindow : public QWidget {
  public:
    explicit TrafficDayWindow(QWidget* owner = nullptr);

    // Shows this day; the window appears (or stays) without taking the focus. Its "Left out"
    // part shows only for a day with plans left out.
    void show_day(TrafficDay day);
    // Brings the window to the front with the focus in its "Left out" table; false when the day
    // shown left nothing out.
    bool show_left_out();
    const TrafficDay& day() const { return day_; }
    const DayFigures& figures() const { return figures_; }

    // Asks for the file (suggesting one) and writes the picture; the outcome is noted in the
    // window.
    void save_picture();
    // The file question; a test replaces it. Empty text: the user cancelled.
    std::function<QString(const QString& suggested)> choose_file;

  protected:
    bool event(QEvent* event) override;

  private:
    class View;
    void place_beside_owner(const QRect& screen_area);
    void fill_left_out();
    TrafficDay day_;
    DayFigures figures_;
    View* view_ = nullptr;
    QLabel* note_ = nullptr;
    // The "Left out" part: a line naming the partners without a flight, and the table.
    QWidget* left_out_part_ = nullptr;
    QLabel* left_out_note_ = nullptr;
    QTableWidget* left_out_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* close_ = nullptr;
    // The window that had the focus when this one appeared: it gets the focus back should the
    // window system hand it to this window anyway, until the user turns to this window.
    QPointer<QWidget> focus_back_to_;
};

}  // namespace generator
