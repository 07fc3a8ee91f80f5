// The "Traffic day" window: the chart of one generated day, scaled to the window, every partner
// airport and aircraft type with its count in lists that scroll, the totals, and "Save
// picture..." to keep the picture as a PNG file. One per main window: a new day replaces the
// shown one. It never blocks its owner and, after a generation, opens without taking the
// focus. Window thread only.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "generator/traffic/traffic_day.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace generator {

class TrafficDayWindow : public QWidget {
  public:
    // `owner` is the window it opens beside and belongs to.
    explicit TrafficDayWindow(QWidget* owner = nullptr);

    // Shows this day; the window appears (or stays) without taking the focus. Its "Left out"
    // part shows only for a day with plans left out.
    void show_day(TrafficDay day);
    // Brings the window to the front with the focus in its "Left out" table; false when the day
    // shown left nothing out.
    bool show_left_out();
    // Shows this day in front of `dialog`, a modal dialog open over the owner, with the focus.
    // Until the dialog closes the window belongs to it, so that it takes input; closing the
    // window returns the focus to the dialog.
    void show_day_over(QWidget& dialog, TrafficDay day);
    // Back to the owner, where it was and as visible as it was; for a dialog that closes.
    void return_to_owner();

    const TrafficDay& day() const { return day_; }
    const DayFigures& figures() const { return figures_; }

    // What the window must not cover when it opens, in screen coordinates (the owner's
    // controls); without it, the owner's whole frame.
    std::function<std::vector<QRect>()> keep_in_view;

    // Asks for the file (suggesting one) and writes the picture; the outcome is noted in the
    // window.
    void save_picture();
    // The file question; a test replaces it. Empty text: the user cancelled.
    std::function<QString(const QString& suggested)> choose_file;

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    class View;
    void fill_left_out();
    void set_day(TrafficDay day);
    // Sizes and places the window before it appears.
    void place();
    // Makes `parent` the window's parent, keeping its place and whether it is shown.
    void move_to(QWidget* parent);

    QWidget* owner_ = nullptr;
    TrafficDay day_;
    DayFigures figures_;
    View* view_ = nullptr;
    QTreeWidget* partners_ = nullptr;
    QTreeWidget* aircraft_ = nullptr;
    QTreeWidget* totals_ = nullptr;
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
