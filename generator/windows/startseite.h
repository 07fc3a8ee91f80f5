// The main window `startseite`: every choice a generation needs (main airport, used airports,
// used aircraft, the two times), the handlers of its controls and the saving of the working
// files when it closes. Work behind the generate, refresh and Traffic Switch buttons comes in
// through hooks. Window thread only; the context outlives the window.
#pragma once

#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "generator/startup/choices.h"
#include "generator/startup/program_context.h"
#include "generator/startup/start.h"
#include "generator/windows/busy_state.h"
#include "generator/windows/startseite_layout.h"

namespace generator {

// The control classes and CheckList are declared by the layout table's header.
class TrafficDayWindow;
struct TrafficDay;

struct StartseiteHooks {
    std::function<void()> generate;       // click of flugplan
    std::function<void()> refresh_lists;  // click of refreshen
    // The program ends now: after the saving at the orderly close, or at once.
    std::function<void()> end_program;
};

class Startseite : public QWidget {
  public:
    explicit Startseite(ProgramContext& context, QWidget* parent = nullptr);

    void set_hooks(StartseiteHooks hooks) { hooks_ = std::move(hooks); }

    // The size of the laid-out window: the default and smallest size where the screen has room.
    static QSize layout_size() { return startseite_layout_size(); }
    // Sizes the window to `wanted` (at least the layout size) within the available area of a
    // screen, its frame included, and centres it there; on a screen smaller than the layout the
    // lists give room, and below that the content scrolls.
    void fit_to(const QRect& available, QSize wanted);

    // Puts what the start-up read into the controls; neither list keeps a current entry.
    void fill(StartValues values);

    // What a generation reads.
    MainWindowChoices choices() const;
    std::vector<std::string> checked_airport_lines() const;
    std::vector<std::string> checked_aircraft_titles() const;
    std::string main_airport() const;
    std::string time_between() const;
    std::string time_on_ground() const;

    // Busy during a generation: the generate caption reads "Please wait ...", the nine
    // buttons are disabled and Cancel is shown at the end of the status line; idle undoes all.
    void set_busy();
    void set_idle();
    bool is_busy() const { return busy_; }
    // Cancel (its button or Esc) while busy: asked for since the window went busy.
    void request_cancel();
    bool cancel_requested() const { return cancel_requested_; }

    // The status line under the controls: quiet feedback (what a generation installed, or why
    // nothing was), word-wrapped and whole at every width, taking more lines where it needs
    // them. With `details`, the line ends in the link "see why" (also Alt+W), which runs it.
    void set_status(const std::string& text, std::function<void()> details = {});
    std::string status() const;
    // Runs the status line's details; false when it has none.
    bool show_status_details();

    // Brings the "Traffic day" window to the front with its "Left out" table; false when no
    // day with plans left out is shown.
    bool show_left_out();

    // Shows a generated day in the "Traffic day" window, opening it without taking the focus.
    void show_day(TrafficDay day);
    TrafficDayWindow* day_window() const { return day_window_; }

    CheckList& flughaefen() { return *flughaefen_; }
    CheckList& flugzeuge() { return *flugzeuge_; }

    // A second start of the program: the window comes back from minimised and to the front
    // (the Traffic Switch dialog in front of it while open); hidden during a list refresh, it
    // stays hidden.
    void show_running_copy();

    // Ends the program without saving: hides the window and calls end_program.
    void end_at_once();
    bool ended_at_once() const { return ended_; }

    // Writes airport.ini, both selection files and times.ini, in this order, each replaced in
    // one step; a file that cannot be written is named in a message. False when one failed.
    bool save_working_files();

    // The handlers, in the order of the controls.
    void airport_search_changed();
    void none_1_clicked();
    void none_2_clicked();
    void all_aircraft_clicked();
    void filter_plus_clicked();
    void filter_minus_clicked();
    void leave_list(CheckList& list);
    void check_main_airport();  // leaving hauptflughafen
    void leave_time_between();  // leaving min_1
    void leave_time_on_ground();
    void enter_in_main_airport();
    void enter_in_time_between();
    void enter_in_time_on_ground();
    void open_traffic_switch();  // Command1
    void recompute_planes_on_ground();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The table of the controls (startseite_layout.cpp).
    static std::span<const StartseiteControl> controls();
    QWidget* control(const StartseiteControl& row) const;
    void build();
    // Places the controls on a canvas of `size`.
    void lay_out(QSize size);
    // The buttons of the busy state, in the order in which they change.
    std::array<QPushButton*, kBusyButtons.size()> busy_buttons() const;
    // After Enter: the focus goes to the generate button, which runs the box's leaving
    // handler; while that button is disabled (busy) the handler runs in place.
    void enter_moves_to_generate(const std::function<void()>& leave);
    void bring_traffic_switch_to_front();

    ProgramContext& context_;
    StartseiteHooks hooks_;
    bool busy_ = false;
    bool cancel_requested_ = false;
    bool ended_ = false;
    bool centred_ = false;
    QDialog* traffic_switch_ = nullptr;
    QWidget* canvas_ = nullptr;

    QPushButton* refreshen_ = nullptr;
    QPushButton* command1_ = nullptr;
    QLabel* picture1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLineEdit* airport_search_ = nullptr;
    CheckList* flughaefen_ = nullptr;
    QPushButton* none_1_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QLabel* label3_ = nullptr;
    QLineEdit* min_1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QLabel* label5_ = nullptr;
    QLineEdit* time_ground_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLineEdit* flieger_onground_ = nullptr;
    QPushButton* flugplan_ = nullptr;
    QLineEdit* hauptflughafen_ = nullptr;
    QLabel* label2_ = nullptr;
    CheckList* flugzeuge_ = nullptr;
    QPushButton* none_2_ = nullptr;
    QPushButton* all_aircraft_ = nullptr;
    QPushButton* filter_plus_ = nullptr;
    QLineEdit* filter_text_ = nullptr;
    QPushButton* filter_minus_ = nullptr;
    QPushButton* command2_ = nullptr;
    QLabel* status_line_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::string status_;
    std::function<void()> status_details_;
    TrafficDayWindow* day_window_ = nullptr;
};

}  // namespace generator
