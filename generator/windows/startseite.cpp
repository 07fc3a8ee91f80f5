/*
 * Builds and runs the generator's main window. Its controls come from the controls() table: each
 * is made with the widget type of its member pointer, put on a canvas inside a scroll area, and
 * wired to a handler. The canvas's resize events drive lay_out, which grows the status line for
 * its wrapped text and gives the line's end to Cancel while busy. The entry boxes are checked on
 * Enter or when the focus leaves for another control. Generate, refresh and ending the program go
 * through hooks_, and closing saves the working files and the window size.
 */
#include "generator/windows/startseite.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <variant>

#include "generator/catalogue/airport_names.h"
#include "generator/catalogue/traffic_switch.h"
#include "generator/editions/texts.h"
#include "generator/startup/working_files.h"
#include "generator/traffic/install.h"
#include "generator/windows/check_list.h"
#include "generator/windows/picture.h"
#include "generator/windows/traffic_day_window.h"
#include "generator/windows/trafficbgl.h"
#include "platform/qt/qt_interaction.h"
#include "platform/text_helpers.h"

namespace generator {

namespace {

using platform::from_local;
using platform::to_local;

// The window's font size in pixels; fit_caption never shrinks a caption below kSmallestFontPixels.
constexpr int kFontPixels = 11;
constexpr int kSmallestFontPixels = 8;
// The Cancel button at the end of the status line while busy, and the gap before it, in twips.
constexpr int kCancelWidth = 1215;
constexpr int kCancelGap = 120;
// What the window system adds around the window, until it is known.
constexpr int kFrameAllowance = 12;
// As a size, this pair is (12, 40): the width added by the side frames and the height added by the
// title bar.
constexpr int kTitleAllowance = 40;

// The width a button has for its caption once its frame and margins are drawn.
int caption_room(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    // The room comes from the style's contents rectangle for this button, so it follows the
    // platform's own frame and margins.
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// Shrinks a control's font until its caption fits the room it has.
void fit_caption(QWidget* widget, const QString& caption, int room) {
    QFont font = widget->font();
    // Shrinks one pixel at a time and stops at kSmallestFontPixels, even if the caption still does
    // not fit there.
    while (QFontMetrics(font).horizontalAdvance(caption) > room &&
           font.pixelSize() > kSmallestFontPixels) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    widget->setFont(font);
}

// A control of the table's row at its place in the layout, with its caption fitted.
template <typename Widget>
Widget* make_control(QWidget* parent, const StartseiteControl& row) {
    // The widget class comes from the row's member type. Only buttons and captioned labels get
    // their font fitted, and group boxes have their title cleared.
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(row.name));
    place(widget, row.place);
    const QString caption = QString::fromLatin1(row.caption);
    if constexpr (std::is_same_v<Widget, QPushButton>) {
        widget->setText(caption);
        widget->setAutoDefault(false);
        fit_caption(widget, caption, caption_room(widget));
    } else if constexpr (std::is_same_v<Widget, QLabel>) {
        if (!caption.isEmpty()) {
            widget->setText(caption);
            widget->setAlignment(row.alignment | Qt::AlignVCenter);
            // A label is fitted to its own contents width, which is known once place() has sized
            // it.
            fit_caption(widget, caption, widget->contentsRect().width());
        }
    } else if constexpr (std::is_same_v<Widget, QGroupBox>) {
        widget->setTitle(QString());
    }
    return widget;
}

// Leaves the box alone when it already shows the text, so its cursor and editing state are not
// reset.
void set_text_if_changed(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

}  // namespace

// The flags turn off the default decorations and ask only for a title bar.
Startseite::Startseite(ProgramContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context) {
    setObjectName("startseite");
    setWindowTitle(from_local(context_.edition.window_title));
    QFont font;
    // The first family found on the system is used, in this order.
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "DejaVu Sans Condensed",
                      "Liberation Sans Narrow", "Arial"});
    font.setPixelSize(kFontPixels);
    setFont(font);
    build();
    // This is only the starting size; the first showEvent fits the window to the screen and to the
    // stored size.
    resize(layout_size());
}

void Startseite::build() {
    // The controls lie on a canvas in a scroll area: on a screen too small for the smallest
    // layout, every control stays reachable.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    canvas_ = new QWidget;
    canvas_->setObjectName("canvas");
    // The canvas never shrinks below the smallest layout; a smaller window scrolls it instead.
    canvas_->setMinimumSize(startseite_smallest_canvas());
    // The filter sees the canvas's resizes, and these drive lay_out.
    canvas_->installEventFilter(this);
    scroll->setWidget(canvas_);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);
    for (const StartseiteControl& row : controls()) {
        // A row placed in a frame needs that group box to have been made by an earlier row of the
        // table; otherwise the parent would be null.
        QWidget* parent = row.frame != nullptr ? this->*row.frame : canvas_;
        // Each row's member is a pointer to a widget-pointer member. The visitor derives the
        // widget class from it and stores the new control in that member.
        std::visit(
            [&](auto member) {
                using Widget =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                this->*member = make_control<Widget>(parent, row);
            },
            row.member);
    }
    picture1_->setFrameShape(QFrame::Panel);
    picture1_->setFrameShadow(QFrame::Sunken);
    picture1_->setLineWidth(1);
    // Drawn once, after the frame is set, so the pixmap matches the contents rectangle inside the
    // frame.
    picture1_->setPixmap(runvale_picture(picture1_->contentsRect().size()));
    // Takes the focus at start, so that no box or list has it, but is no Tab stop.
    picture1_->setFocusPolicy(Qt::ClickFocus);
    min_1_->setToolTip("1 - 60 minutes");
    time_ground_->setToolTip("60 -720 minutes");
    flieger_onground_->setEnabled(false);
    status_line_->setFrameShape(QFrame::StyledPanel);
    status_line_->setFrameShadow(QFrame::Sunken);
    status_line_->setTextFormat(Qt::RichText);
    status_line_->setWordWrap(true);
    status_line_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_line_->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                          Qt::LinksAccessibleByKeyboard);
    // A Tab stop only while it has a link, which Enter follows.
    status_line_->setFocusPolicy(Qt::NoFocus);
    status_line_->installEventFilter(this);
    connect(status_line_, &QLabel::linkActivated, this, [this] { show_status_details(); });
    // Alt+W works with or without a link; show_status_details does nothing when there are no
    // details.
    auto* why = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_W), this);
    connect(why, &QShortcut::activated, this, [this] { show_status_details(); });
    cancel_ = new QPushButton(from_local(kCancelCaption), canvas_);
    cancel_->setObjectName(from_local(kCancelButton));
    cancel_->setAutoDefault(false);
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, [this] { request_cancel(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape takes effect only while busy, because request_cancel ignores it otherwise.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] { request_cancel(); });

    for (QLineEdit* box : {min_1_, time_ground_, flieger_onground_, hauptflughafen_}) {
        box->setAlignment(Qt::AlignCenter);
    }
    // Only these three boxes are checked on Enter and on focus loss; the search and filter boxes
    // have no filter.
    for (QLineEdit* box : {hauptflughafen_, min_1_, time_ground_}) box->installEventFilter(this);

    connect(airport_search_, &QLineEdit::textChanged, this, [this] { airport_search_changed(); });
    connect(none_1_, &QPushButton::clicked, this, [this] { none_1_clicked(); });
    connect(none_2_, &QPushButton::clicked, this, [this] { none_2_clicked(); });
    connect(all_aircraft_, &QPushButton::clicked, this, [this] { all_aircraft_clicked(); });
    connect(filter_plus_, &QPushButton::clicked, this, [this] { filter_plus_clicked(); });
    connect(filter_minus_, &QPushButton::clicked, this, [this] { filter_minus_clicked(); });
    connect(command1_, &QPushButton::clicked, this, [this] { open_traffic_switch(); });
    connect(command2_, &QPushButton::clicked, this, [this] { close(); });
    connect(flugplan_, &QPushButton::clicked, this, [this] {
        if (hooks_.generate) hooks_.generate();
    });
    connect(refreshen_, &QPushButton::clicked, this, [this] {
        if (hooks_.refresh_lists) hooks_.refresh_lists();
    });
    // The Tab order follows the layout: the top row, the airports, the times and the generate
    // button with the main airport, the aircraft and the bottom row.
    QWidget* const tab_order[] = {
        refreshen_,   command1_,    airport_search_, flughaefen_, none_1_,     min_1_,
        time_ground_, flugplan_,    hauptflughafen_, flugzeuge_,  none_2_,     all_aircraft_,
        filter_plus_, filter_text_, filter_minus_,   command2_,   status_line_};
    // Each control is chained to the next, so Tab walks the array from start to end.
    for (size_t i = 1; i < std::size(tab_order); ++i) {
        setTabOrder(tab_order[i - 1], tab_order[i]);
    }
    platform::press_focused_button_on_enter(this);
    flughaefen_->show_count();
    flugzeuge_->show_count();
    // Leaving a list clears its current row but keeps its scroll position.
    flughaefen_->on_lost_focus = [this] { leave_list(*flughaefen_); };
    flugzeuge_->on_lost_focus = [this] { leave_list(*flugzeuge_); };
}

QWidget* Startseite::control(const StartseiteControl& row) const {
    return std::visit([this](auto member) -> QWidget* { return this->*member; }, row.member);
}

void Startseite::lay_out(QSize size) {
    // The status line takes the lines its text needs at its width: the room comes from the
    // lists' extra height, and from a taller canvas where they have none to give.
    const StartseiteControl& status_row = controls().back();
    const int width = placed(status_row.place, status_row.growth, extra_room(size)).width();
    // This is the height the wrapped text needs beyond the row's own height, and 0 when it fits.
    // For example, a 20-pixel row whose text needs 34 gives more = 14.
    const int more =
        std::max(0, status_line_->heightForWidth(width) - status_row.place.pixels().height());
    const QSize smallest = startseite_smallest_canvas() + QSize(0, more);
    if (canvas_->minimumSize() != smallest) canvas_->setMinimumSize(smallest);
    // The rows are placed as if the canvas were `more` pixels shorter, so the growing lists give
    // up that height and the status line takes it.
    const ExtraRoom extra = extra_room(size - QSize(0, more));
    for (const StartseiteControl& row : controls()) {
        QRect at = placed(row.place, row.growth, extra);
        // Compared by address, since both references point into the same table.
        if (&row == &status_row) at.setHeight(at.height() + more);
        control(row)->setGeometry(at);
    }
    // While busy, Cancel takes the end of the status line.
    const QRect status = status_line_->geometry();
    const int cancel_width = twips(kCancelWidth);
    // Cancel is set at the right end of the full-width status line, before the line is shortened
    // for it.
    cancel_->setGeometry(status.right() + 1 - cancel_width, status.top(), cancel_width,
                         status.height());
    if (busy_) {
        status_line_->setGeometry(status.adjusted(0, 0, -cancel_width - twips(kCancelGap), 0));
    }
}

void Startseite::fit_to(const QRect& available, QSize wanted) {
    // Room for the window's frame and title bar, which the window system adds around it.
    const bool frame_known = isVisible() && frameGeometry().size() != size();
    const QSize frame =
        frame_known ? frameGeometry().size() - size() : QSize(kFrameAllowance, kTitleAllowance);
    const QSize room = available.size() - frame;
    setMinimumSize(layout_size().boundedTo(room));
    // With no stored size, `wanted` is an empty QSize, and expandedTo turns it into the layout
    // size; the result never exceeds the room on the screen.
    const QSize size = wanted.expandedTo(layout_size()).boundedTo(room);
    resize(size);
    // This centres the framed window; when it is larger than the room, the offset is clamped to
    // the room's top-left corner.
    const QPoint corner(
        available.left() + std::max(0, (available.width() - size.width() - frame.width()) / 2),
        available.top() + std::max(0, (available.height() - size.height() - frame.height()) / 2));
    // Until the window system has framed the window, a position is the client's: leave room
    // for the title bar above it.
    move(frame_known ? corner
                     : corner + QPoint(frame.width() / 2, frame.height() - frame.width() / 2));
}

void Startseite::fill(StartValues values) {
    // Names and countries from the airport data that comes with the program, for showing only.
    auto names = std::make_shared<const AirportNames>(AirportNames::load(context_.program_folder));
    flughaefen_->set_notes([names](std::string_view line) { return names->describe(line); });
    hauptflughafen_->setText(from_local(values.main_airport));
    min_1_->setText(from_local(values.times.between));
    time_ground_->setText(from_local(values.times.on_ground));
    flieger_onground_->setText(from_local(values.planes_on_ground));
    flughaefen_->set_entries(std::move(values.airports.entries),
                             std::move(values.airports.checked));
    // No current row, and the scroll position comes from the stored top entry.
    flughaefen_->set_current(-1);
    flughaefen_->set_top_entry(values.airports_top);
    flugzeuge_->set_entries(std::move(values.aircraft.entries), std::move(values.aircraft.checked));
    flugzeuge_->set_current(-1);
    flugzeuge_->set_top_entry(values.aircraft_top);
}

MainWindowChoices Startseite::choices() const {
    return {main_airport(),
            {flughaefen_->entries(), flughaefen_->checked()},
            {flugzeuge_->entries(), flugzeuge_->checked()},
            time_between(),
            time_on_ground()};
}

namespace {

// Returns the texts of the checked rows, in list order.
std::vector<std::string> checked_entries(const CheckList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) {
        if (list.is_checked(i)) out.push_back(list.text(i));
    }
    return out;
}

}  // namespace

std::vector<std::string> Startseite::checked_airport_lines() const {
    return checked_entries(*flughaefen_);
}

std::vector<std::string> Startseite::checked_aircraft_titles() const {
    return checked_entries(*flugzeuge_);
}

std::string Startseite::main_airport() const {
    return to_local(hauptflughafen_->text());
}
std::string Startseite::time_between() const {
    return to_local(min_1_->text());
}
std::string Startseite::time_on_ground() const {
    return to_local(time_ground_->text());
}

std::array<QPushButton*, kBusyButtons.size()> Startseite::busy_buttons() const {
    std::array<QPushButton*, kBusyButtons.size()> buttons{};
    for (size_t i = 0; i < kBusyButtons.size(); ++i) {
        // Each button is found by its object name, and only among the canvas's direct children.
        buttons[i] = canvas_->findChild<QPushButton*>(from_local(kBusyButtons[i]),
                                                      Qt::FindDirectChildrenOnly);
    }
    return buttons;
}

void Startseite::set_busy() {
    busy_ = true;
    // Each busy period starts with no cancel requested.
    cancel_requested_ = false;
    setCursor(Qt::WaitCursor);
    flugplan_->setText(from_local(kBusyCaption));
    for (QPushButton* button : busy_buttons()) button->setEnabled(false);
    cancel_->setEnabled(true);
    cancel_->setCursor(Qt::ArrowCursor);
    cancel_->show();
    // Relaid out so that Cancel takes the end of the status line.
    lay_out(canvas_->size());
}

void Startseite::set_idle() {
    // The "&" makes the caption's first letter its access key.
    flugplan_->setText("&" + from_local(kIdleCaption));
    for (QPushButton* button : busy_buttons()) button->setEnabled(true);
    cancel_->hide();
    unsetCursor();
    // busy_ is cleared before lay_out, so the status line gets its full width back.
    busy_ = false;
    lay_out(canvas_->size());
}

void Startseite::request_cancel() {
    // Ignored when idle or already requested; cancel_requested_ stays true until the next
    // set_busy.
    if (!busy_ || cancel_requested_) return;
    cancel_requested_ = true;
    // Asked once: the running program is ended at the runner's next wait step.
    cancel_->setEnabled(false);
    set_status("Cancelling ...");
}

void Startseite::set_status(const std::string& text, std::function<void()> details) {
    status_ = text;
    status_details_ = std::move(details);
    // Escaped because the label renders rich text; only the link added below is markup.
    QString shown = from_local(text).toHtmlEscaped();
    // The link's "w" is underlined as the access key of Alt+W.
    if (status_details_)
        shown += " &mdash; <a href=\"why\" style=\"text-decoration:none\">see <u>w</u>hy</a>";
    status_line_->setText(shown);
    // The line is a Tab stop only while it offers details.
    status_line_->setFocusPolicy(status_details_ ? Qt::TabFocus : Qt::NoFocus);
    // The new text may need a different number of lines.
    lay_out(canvas_->size());
}

std::string Startseite::status() const {
    return status_;
}

bool Startseite::show_status_details() {
    if (!status_details_) return false;
    status_details_();
    return true;
}

bool Startseite::show_left_out() {
    // False when no day has been shown yet.
    return day_window_ != nullptr && day_window_->show_left_out();
}

void Startseite::show_day(TrafficDay day) {
    // Made on the first day and reused afterwards; this window is its parent.
    if (day_window_ == nullptr) day_window_ = new TrafficDayWindow(this);
    day_window_->show_day(std::move(day));
}

void Startseite::end_at_once() {
    // Set before hiding, so closeEvent accepts at once and show_running_copy does nothing.
    ended_ = true;
    hide();
    if (hooks_.end_program) hooks_.end_program();
}

bool Startseite::save_working_files() {
    const std::vector<std::string> failed = generator::save_working_files(context_, choices());
    // Each path that could not be written gets its own box; the result is true only when none
    // failed.
    for (const auto& path : failed) context_.ui.message(kBreakTitle, could_not_be_written(path));
    return failed.empty();
}

void Startseite::airport_search_changed() {
    // Dropping characters here stands for the change events that each drop would raise again.
    std::string text = platform::latin1_upper(to_local(airport_search_->text()));
    const auto& entries = flughaefen_->entries();
    int row = first_entry_beginning_with(entries, text);
    while (row == kNoEntry && !text.empty()) {
        text.pop_back();
        row = first_entry_beginning_with(entries, text);
    }
    const QString shown = from_local(text);
    if (airport_search_->text() != shown) {
        // Blocks textChanged, so rewriting the box does not run this handler again.
        const QSignalBlocker quiet(airport_search_);
        airport_search_->setText(shown);
    }
    airport_search_->setCursorPosition(static_cast<int>(shown.size()));
    if (row != kNoEntry) flughaefen_->set_top_entry(row);
}

void Startseite::none_1_clicked() {
    std::vector<char> checked;
    // Fills `checked` so that only the main airport's entries are checked, and uses the returned
    // row as the top entry.
    const int last =
        generator::check_only_main_airport(flughaefen_->entries(), checked, main_airport());
    flughaefen_->set_all_checked(std::move(checked));
    flughaefen_->set_top_entry(last);
}

void Startseite::none_2_clicked() {
    // Each aircraft is unchecked; the count equals the number of entries.
    flugzeuge_->set_all_checked(std::vector<char>(flugzeuge_->entries().size(), 0));
    flugzeuge_->set_current(-1);
}

void Startseite::all_aircraft_clicked() {
    flugzeuge_->set_all_checked(std::vector<char>(flugzeuge_->entries().size(), 1));
    flugzeuge_->set_current(-1);
}

void Startseite::filter_plus_clicked() {
    // Adding marks keeps the scroll position, while removing them below leaves both the current
    // row and the scroll position untouched.
    const int top = flugzeuge_->top_entry();
    std::vector<char> checked = flugzeuge_->checked();
    mark_matching(flugzeuge_->entries(), checked, to_local(filter_text_->text()), true);
    flugzeuge_->set_all_checked(std::move(checked));
    flugzeuge_->set_current(-1);
    flugzeuge_->set_top_entry(top);
}

void Startseite::filter_minus_clicked() {
    std::vector<char> checked = flugzeuge_->checked();
    mark_matching(flugzeuge_->entries(), checked, to_local(filter_text_->text()), false);
    flugzeuge_->set_all_checked(std::move(checked));
}

void Startseite::leave_list(CheckList& list) {
    const int top = list.top_entry();
    // Clearing the current row may scroll the list, so the top entry is restored.
    list.set_current(-1);
    list.set_top_entry(top);
}

void Startseite::check_main_airport() {
    const MainAirportCheck check = check_main_airport_text(flughaefen_->entries(), main_airport());
    if (check.found()) {
        // Found: its entry is checked, and the box shows the code in the form the check returned.
        flughaefen_->set_checked(check.entry, true);
        set_text_if_changed(hauptflughafen_, from_local(check.code));
        return;
    }
    context_.ui.message(kBreakTitle, kAirportNotFound);
    // Not found: the box goes back to the stored main airport.
    hauptflughafen_->setText(from_local(read_stored_main_airport(context_)));
}

void Startseite::leave_time_between() {
    // Clamped into range before planes on the ground is recomputed from both times.
    set_text_if_changed(min_1_, from_local(clamp_time_between(time_between())));
    recompute_planes_on_ground();
}

void Startseite::leave_time_on_ground() {
    set_text_if_changed(time_ground_, from_local(clamp_time_on_ground(time_on_ground())));
    recompute_planes_on_ground();
}

void Startseite::recompute_planes_on_ground() {
    flieger_onground_->setText(from_local(planes_on_ground(time_on_ground(), time_between())));
}

void Startseite::enter_moves_to_generate(const std::function<void()>& leave) {
    // Moving the focus raises FocusOut, which runs the same leave checks. When the generate button
    // cannot take the focus, the check runs here instead.
    if (flugplan_->isEnabled() && flugplan_->isVisible()) {
        flugplan_->setFocus(Qt::OtherFocusReason);
    } else {
        leave();
    }
}

void Startseite::enter_in_main_airport() {
    enter_moves_to_generate([this] { check_main_airport(); });
}

void Startseite::enter_in_time_between() {
    // Both boxes are clamped, because planes on the ground depends on both of them.
    set_text_if_changed(min_1_, from_local(clamp_time_between(time_between())));
    set_text_if_changed(time_ground_, from_local(clamp_time_on_ground(time_on_ground())));
    recompute_planes_on_ground();
    // Nothing is left to run on leaving, since both values were just checked.
    enter_moves_to_generate([] {});
}

void Startseite::enter_in_time_on_ground() {
    set_text_if_changed(time_ground_, from_local(clamp_time_on_ground(time_on_ground())));
    recompute_planes_on_ground();
    enter_moves_to_generate([] {});
}

void Startseite::open_traffic_switch() {
    // switch_open and the disabled window keep closeEvent and input away from the main window
    // while the dialog runs.
    context_.switch_open = true;
    setEnabled(false);
    auto* dialog =
        new Trafficbgl(world_scenery_folder(context_.simulator_folder), context_.ui, this);
    dialog->set_day_folder(context_.program_folder);
    traffic_switch_ = dialog;
    traffic_switch_->setWindowModality(Qt::ApplicationModal);
    // exec blocks until the dialog closes, with events still dispatched.
    traffic_switch_->exec();
    delete traffic_switch_;
    // Cleared so that bring_traffic_switch_to_front skips the deleted dialog.
    traffic_switch_ = nullptr;
    // The rest of Ok, once the dialog has closed: here, so that no way out of the dialog can
    // leave the main window disabled.
    setEnabled(true);
    context_.switch_open = false;
    show();
    raise();
    activateWindow();
}

void Startseite::show_running_copy() {
    // Ignored once ended, or while the window is hidden, as during a list refresh.
    if (ended_ || isHidden()) return;
    showNormal();
    raise();
    activateWindow();
    bring_traffic_switch_to_front();
}

void Startseite::bring_traffic_switch_to_front() {
    if (!context_.switch_open || traffic_switch_ == nullptr) return;
    traffic_switch_->show();
    traffic_switch_->raise();
    traffic_switch_->activateWindow();
}

bool Startseite::eventFilter(QObject* watched, QEvent* event) {
    // Returns false, so the canvas still handles its own resize.
    if (watched == canvas_ && event->type() == QEvent::Resize) {
        lay_out(static_cast<QResizeEvent*>(event)->size());
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (watched == hauptflughafen_) enter_in_main_airport();
        if (watched == min_1_) enter_in_time_between();
        if (watched == time_ground_) enter_in_time_on_ground();
        // The status line's link, reached with Tab.
        if (watched == status_line_) show_status_details();
        // Enter is consumed for every watched object, so it never reaches the default button
        // handling.
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // The checks run only when focus_moves_to_another_control holds; any other focus loss
        // passes through unchecked.
        if (!focus_moves_to_another_control(*static_cast<QFocusEvent*>(event))) return false;
        if (watched == hauptflughafen_) check_main_airport();
        if (watched == min_1_) leave_time_between();
        if (watched == time_ground_) leave_time_on_ground();
    }
    return false;
}

void Startseite::closeEvent(QCloseEvent* event) {
    // A program ended at once closes without saving anything.
    if (ended_) {
        event->accept();
        return;
    }
    // A generation or the Traffic Switch dialog is still running: the window stays.
    if (busy_ || context_.switch_open) {
        event->ignore();
        return;
    }
    // Failed saves are reported, but they do not keep the window open.
    save_working_files();
    // The window's size for the next start; losing it loses nothing of the user's choices.
    write_window_size(context_.file(kWindowIni), {width(), height()});
    event->accept();
    if (hooks_.end_program) hooks_.end_program();
}

void Startseite::showEvent(QShowEvent* event) {
    // Fitted only on the first show; later shows keep the user's size and position.
    if (!centred_) {
        centred_ = true;
        if (const QScreen* shown_on = screen()) {
            const auto kept = read_window_size(context_.file(kWindowIni));
            fit_to(shown_on->availableGeometry(),
                   kept ? QSize(kept->width, kept->height) : QSize());
        }
    }
    QWidget::showEvent(event);
    // Keeps an open Traffic Switch dialog above the main window whenever the window is shown.
    bring_traffic_switch_to_front();
}

void Startseite::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Keeps the dialog in front after a resize as well.
    bring_traffic_switch_to_front();
}

}  // namespace generator
