/*
 * Drives the main window Startseite through WindowFixture, which writes working files into a
 * program folder and opens the window over them, and checks its geometry, captions, busy state,
 * list search and filters, main-airport and time-box corrections, resizing, status line, dialogs
 * and the files it saves. Most tests build Filled, which writes a 64-line airport list, a 40-line
 * catalogue, airport.ini with EDDM and times.ini before it opens the window. Input arrives as
 * QTest key and mouse events or as setText calls, and f.focus moves the focus away so that the
 * checks run when a box is left. Results are read from the check lists' marks, top entry and
 * current row, from f.ui.messages, and from the files through slurp, which gives "<missing>" for
 * an absent file. Each data-driven slot gets its rows from a _data function through QFETCH.
 */
#include "generator/windows/startseite.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "generator/traffic/traffic_day.h"
#include "generator/windows/traffic_day_window.h"
#include "platform/directory.h"
#include "tests/generator/traffic/sample_day.h"
#include "tests/generator/windows/window_fixture.h"

using generator::twips;
using generator_test::WindowFixture;
using test_support::slurp;

namespace {

// Every line has the same coordinates and only the code differs, so searches, checks and filters
// turn on the code alone. The coordinates also contain N50, which the main-airport check must not
// match.
std::string airport_line(const std::string& code) {
    return code + ",N50* 2.00',E8* 34.22',364";
}

// 64 airports: K000..K019, EDDF twice (20, 21), EDDK (22), EDDM (23), Z000..Z039.
std::vector<std::string> airport_lines() {
    std::vector<std::string> lines;
    // Eight characters hold a letter, three digits and the terminator, with room to spare.
    char code[8];
    for (int i = 0; i < 20; ++i) {
        std::snprintf(code, sizeof code, "K%03d", i);
        lines.push_back(airport_line(code));
    }
    lines.push_back(airport_line("EDDF"));
    // The second EDDF line has no coordinates, so a check that takes the first EDDF must land on
    // row 20, not 21.
    lines.push_back("EDDF,second line");
    lines.push_back(airport_line("EDDK"));
    lines.push_back(airport_line("EDDM"));
    // The Z codes start at row 24, so Z0nn sits at row 24 + nn.
    for (int i = 0; i < 40; ++i) {
        std::snprintf(code, sizeof code, "Z%03d", i);
        lines.push_back(airport_line(code));
    }
    return lines;
}

// 40 aircraft: four named ones, then fillers.
std::vector<std::string> aircraft_lines() {
    // Rows 0, 1 and 3 contain "boe" in some case and row 2 does not, which the filter tests rely
    // on. "Filler 4" to "Filler 39" keep each row's number and name equal.
    std::vector<std::string> lines = {"Boeing 737-800,450", "BOEING 747,490", "Airbus A320,450",
                                      "My Boeing,300"};
    for (int i = 4; i < 40; ++i) lines.push_back("Filler " + std::to_string(i) + ",200");
    return lines;
}

// A main window over the lists above, main airport EDDM, times 5 and 60.
struct Filled : WindowFixture {
    // No selection files are written, so the marks come from the main airport alone. EDDM at row
    // 23 is checked when the window opens, and airports_used.ini stays absent until something
    // saves.
    Filled() {
        write(airport_list(), airport_lines());
        write(catalogue(), aircraft_lines());
        write("airport.ini", {"EDDM"});
        write("times.ini", {"5", "60"});
        open();
    }
};

// A copy of the list's marks, one char per entry, 1 for checked.
std::vector<char> marks(const generator::CheckList& list) {
    return list.checked();
}

// The marks of a list with exactly the given rows checked.
std::vector<char> only(int count, std::initializer_list<int> rows) {
    std::vector<char> checked(static_cast<size_t>(count), 0);
    for (int row : rows) checked[static_cast<size_t>(row)] = 1;
    return checked;
}

}  // namespace

// Each private slot is one test, run on a fresh fixture. The _data slots feed their namesakes.
class StartseiteTest : public QObject {
    Q_OBJECT

  private slots:
    void layout_data();
    void layout();
    void window_per_edition();
    void captions_fit();
    void busy_and_idle();
    void choices_for_generation();
    void end_at_once_saves_nothing();

    void search_scrolls_to_first_entry_beginning_with_text();
    void search_drops_characters_that_lead_nowhere();
    void search_emptied_scrolls_to_first_entry();

    void filter_plus_and_minus();
    void filter_of_blanks_changes_no_mark();
    void none_and_all_aircraft();
    void none_airports_keeps_main_airport_only_data();
    void none_airports_keeps_main_airport_only();
    void leaving_a_list_clears_current_keeps_top();
    void user_toggles_check_marks();

    void main_airport_check_data();
    void main_airport_check();
    void main_airport_not_found_falls_back_to_airport_ini();
    void enter_in_main_airport_moves_to_generate();

    void leaving_time_boxes_clamps_data();
    void leaving_time_boxes_clamps();
    void enter_in_min_1_corrects_both();
    void recompute_data();
    void recompute();

    void exit_saves_working_files();
    void exit_keeps_marks_with_their_lines_after_the_list_changed();
    void enter_presses_the_focused_button_data();
    void enter_presses_the_focused_button();
    void tab_order_follows_the_layout();
    void widening_gives_the_room_to_the_lists();
    void every_control_follows_the_window_size_data();
    void every_control_follows_the_window_size();
    void size_is_kept_across_starts();
    void airport_names_and_counts();
    void status_line_shows_its_whole_text_at_every_width();
    void see_why_opens_the_left_out_table();
    void a_small_screen_keeps_every_control_in_view_data();
    void a_small_screen_keeps_every_control_in_view();
    void close_is_refused_while_busy();
    void traffic_switch_disables_window_while_open();
};

// Rectangles are in twips. The six controls inside Frame1 to Frame3 (Label3, min_1, Label5,
// time_ground, Label4 and flieger_onground) are given relative to their frame, because geometry()
// is measured in the parent.
void StartseiteTest::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips_rect");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tool_tip");
    const struct {
        const char* name;
        int left, top, width, height;
        const char* caption;
        const char* tip;
    } rows[] = {
        {"refreshen", 255, 240, 1800, 375, "Refresh lists", ""},
        {"Command1", 2280, 240, 3255, 375, "Traffic Switch", ""},
        {"Picture1", 5760, 240, 4095, 4230, "", ""},
        {"Label1", 270, 795, 1080, 240, "Used airports", ""},
        {"airport_search", 240, 1080, 1815, 285, "", ""},
        {"flughaefen", 240, 1515, 1815, 2535, "", ""},
        {"none_1", 720, 4200, 855, 255, "none", ""},
        {"Frame1", 2280, 960, 3300, 735, "", ""},
        {"Label3", 960, 280, 1695, 255, "Time between actions", ""},
        {"min_1", 2640, 250, 495, 285, "", "1 - 60 minutes"},
        {"Frame2", 2280, 1800, 3300, 735, "", ""},
        {"Label5", 1410, 280, 1215, 255, "Time on ground", ""},
        {"time_ground", 2640, 250, 495, 285, "", "60 -720 minutes"},
        {"Frame3", 2280, 2640, 3300, 735, "", ""},
        {"Label4", 120, 280, 2415, 255, "Number of airplanes at the ground", ""},
        {"flieger_onground", 2640, 250, 495, 285, "", ""},
        {"flugplan", 2880, 3600, 1980, 375, "Generate Flightplan for ", ""},
        {"hauptflughafen", 3480, 4185, 825, 285, "", ""},
        {"Label2", 270, 4665, 1155, 225, "Used aircrafts", ""},
        {"flugzeuge", 240, 4920, 9615, 2985, "", ""},
        {"none_2", 720, 8100, 855, 255, "none", ""},
        {"all_aircraft", 1920, 8100, 855, 255, "all", ""},
        {"filter_plus", 3600, 8100, 255, 255, "+", ""},
        {"filter_text", 4080, 8085, 2295, 285, "", ""},
        {"filter_minus", 6600, 8100, 255, 255, "-", ""},
        {"Command2", 7920, 8040, 1935, 375, "Exit", ""},
    };
    // Each row is named after its control, so a failure report names the control.
    for (const auto& r : rows) {
        QTest::newRow(r.name) << QString(r.name) << QRect(r.left, r.top, r.width, r.height)
                              << QString(r.caption) << QString(r.tip);
    }
}

void StartseiteTest::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, twips_rect);
    QFETCH(QString, caption);
    QFETCH(QString, tool_tip);
    Filled f;
    // findChild searches all descendants, so it also finds the controls inside the frames.
    QWidget* control = f.window->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // Left, top, width and height each go through twips() on their own before the comparison.
    QCOMPARE(control->geometry(), QRect(twips(twips_rect.left()), twips(twips_rect.top()),
                                        twips(twips_rect.width()), twips(twips_rect.height())));
    QString text;
    // The caption as shown; "&" marks the access key.
    if (auto* button = qobject_cast<QPushButton*>(control)) text = button->text().remove('&');
    // Labels and group boxes give their text or title. Lists, edit boxes and the picture leave
    // text empty, which is why their rows expect an empty caption.
    if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control)) text = frame->title();
    QCOMPARE(text, caption);
    QCOMPARE(control->toolTip(), tool_tip);
    // Exactly these six must sit in a widget whose name starts with Frame, and no other control
    // may.
    const bool in_frame = name == "Label3" || name == "min_1" || name == "Label5" ||
                          name == "time_ground" || name == "Label4" || name == "flieger_onground";
    QCOMPARE(control->parentWidget()->objectName().startsWith("Frame"), in_frame);
}

void StartseiteTest::window_per_edition() {
    // Both editions are opened in turn, each with its own fixture and program folder.
    for (const generator::Edition* edition :
         {&generator::fsx_edition(), &generator::fs2004_edition()}) {
        WindowFixture f(*edition);
        auto& window = f.open();
        QCOMPARE(window.objectName(), QString("startseite"));
        QCOMPARE(window.windowTitle(),
                 QString(edition->is_fsx() ? "Runvale X 2.0" : "Runvale 1.7"));
        // The layout is the default size (the controls and, below them, the status line: two
        // lines more); the window can be made larger.
        QCOMPARE(generator::Startseite::layout_size(), QSize(672, 607));
        QCOMPARE(window.size(), QSize(672, 607));
        const QRect status = f.child("status_line")->geometry();
        // Checked in pixels, unlike the twips rows of layout(). It is the line below the controls
        // that makes the default size taller.
        QCOMPARE(status, QRect(16, 569, 641, 32));
        QVERIFY(window.maximumSize().width() > 672 && window.maximumSize().height() > 607);
        // The title bar has no close, minimize or maximize button and no system menu.
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
        // flieger_onground only shows a computed value and starts disabled. Both search boxes
        // start empty and the picture has an image.
        QVERIFY(!f.box("flieger_onground")->isEnabled());
        QVERIFY(f.box("airport_search")->text().isEmpty());
        QVERIFY(f.box("filter_text")->text().isEmpty());
        QVERIFY(!f.child<QLabel>("Picture1")->pixmap().isNull());
    }
}

void StartseiteTest::captions_fit() {
    // Every caption is drawn whole in the room its control has, whatever font the machine has.
    Filled f;
    for (QPushButton* button : f.window->findChildren<QPushButton*>()) {
        // The contents rectangle comes from the button's style, so the room is what the current
        // style leaves inside the frame and margins.
        QStyleOptionButton option;
        option.initFrom(button);
        const int room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= room,
                 qPrintable(button->objectName()));
        QVERIFY2(button->fontMetrics().height() <= button->height(),
                 qPrintable(button->objectName()));
    }
    // A label's whole width is its room. Labels without text, such as the picture, are skipped.
    for (QLabel* label : f.window->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->objectName()));
    }
}

void StartseiteTest::busy_and_idle() {
    Filled f;
    // These are the nine buttons of layout_data. All must be disabled while busy and enabled again
    // when idle.
    const char* buttons[] = {"flugplan", "refreshen", "none_1",       "none_2",     "all_aircraft",
                             "Command1", "Command2",  "filter_minus", "filter_plus"};
    f.window->set_busy();
    QVERIFY(f.window->is_busy());
    QCOMPARE(f.button("flugplan")->text(), QString("Please wait ..."));
    QCOMPARE(f.window->cursor().shape(), Qt::WaitCursor);
    for (const char* name : buttons) QVERIFY2(!f.button(name)->isEnabled(), name);
    // The entry boxes and both lists stay enabled while busy. Only the buttons are locked.
    for (const char* name : {"airport_search", "min_1", "time_ground", "hauptflughafen",
                             "filter_text", "flughaefen", "flugzeuge"}) {
        QVERIFY2(f.child(name)->isEnabled(), name);
    }
    f.window->set_idle();
    QVERIFY(!f.window->is_busy());
    // The access-key ampersand is removed before the idle caption is compared.
    QCOMPARE(f.button("flugplan")->text().remove('&'), QString("Generate Flightplan for "));
    QCOMPARE(f.window->cursor().shape(), Qt::ArrowCursor);
    for (const char* name : buttons) QVERIFY2(f.button(name)->isEnabled(), name);
}

// The marks set here add to EDDM at row 23, checked at open, which gives rows 0 and 23. The time
// boxes come back as the raw text typed, 7.5 included, and checked_aircraft_titles gives the
// titles without the text after the first comma.
void StartseiteTest::choices_for_generation() {
    Filled f;
    f.list("flughaefen").set_checked(0, true);
    f.list("flugzeuge").set_checked(1, true);
    f.list("flugzeuge").set_checked(3, true);
    f.box("min_1")->setText("7.5");
    f.box("time_ground")->setText("90");
    const generator::MainWindowChoices choices = f.window->choices();
    QCOMPARE(choices.main_airport, std::string("EDDM"));
    QCOMPARE(choices.airports.entries.to_vector(), airport_lines());
    QCOMPARE(choices.airports.checked, only(64, {0, 23}));  // EDDM was checked at the start
    QCOMPARE(choices.aircraft.entries.size(), size_t{40});
    QCOMPARE(choices.aircraft.entries[3], std::string_view("My Boeing"));
    QCOMPARE(choices.aircraft.checked, only(40, {1, 3}));
    QCOMPARE(choices.time_between, std::string("7.5"));
    QCOMPARE(choices.time_on_ground, std::string("90"));
    QCOMPARE(f.window->checked_airport_lines(),
             (std::vector<std::string>{airport_lines()[0], airport_lines()[23]}));
    QCOMPARE(f.window->checked_aircraft_titles(),
             (std::vector<std::string>{"BOEING 747", "My Boeing"}));
}

// end_at_once hides the window and calls end_program once. A later close() succeeds without a
// second call, and nothing is saved: airports_used.ini stays absent and times.ini keeps the CRLF
// lines Filled wrote.
void StartseiteTest::end_at_once_saves_nothing() {
    Filled f;
    int ended = 0;
    generator::StartseiteHooks hooks;
    hooks.end_program = [&ended] { ++ended; };
    f.window->set_hooks(std::move(hooks));
    f.window->end_at_once();
    QVERIFY(f.window->ended_at_once());
    QVERIFY(!f.window->isVisible());
    QCOMPARE(ended, 1);
    QVERIFY(f.window->close());
    QCOMPARE(ended, 1);
    QCOMPARE(slurp(f.dir.path() + "airports_used.ini"), std::string("<missing>"));
    QCOMPARE(slurp(f.dir.path() + "times.ini"), std::string("5\r\n60\r\n"));
}

// The search text is upper-cased as typed, and the list scrolls so that the first line beginning
// with it is at the top: EDDF gives row 20, EDDK row 22.
void StartseiteTest::search_scrolls_to_first_entry_beginning_with_text() {
    Filled f;
    auto& airports = f.list("flughaefen");
    const auto before = marks(airports);
    QLineEdit* search = f.box("airport_search");
    search->setFocus();
    QTest::keyClicks(search, "eddf");
    QCOMPARE(search->text(), QString("EDDF"));
    QCOMPARE(search->cursorPosition(), 4);
    QCOMPARE(airports.top_entry(), 20);
    QTest::keyClick(search, Qt::Key_Backspace);
    QTest::keyClick(search, 'k');
    QCOMPARE(search->text(), QString("EDDK"));
    QCOMPARE(airports.top_entry(), 22);
    // A character typed in the middle leaves the caret at the end.
    search->setCursorPosition(1);
    // Delete at position 1 turns EDDK into EDK.
    QTest::keyClick(search, Qt::Key_Delete);
    // No entry begins with EDK, so the text is cut back to ED and the caret goes to the end.
    QCOMPARE(search->text(), QString("ED"));
    QCOMPARE(search->cursorPosition(), 2);
    // Row 20 is the first line beginning with ED.
    QCOMPARE(airports.top_entry(), 20);
    // Searching only scrolls: no mark changes and no row becomes current.
    QCOMPARE(marks(airports), before);
    QCOMPARE(airports.current(), -1);
}

void StartseiteTest::search_drops_characters_that_lead_nowhere() {
    Filled f;
    auto& airports = f.list("flughaefen");
    QLineEdit* search = f.box("airport_search");
    search->setFocus();
    QTest::keyClicks(search, "EDDF");
    QCOMPARE(airports.top_entry(), 20);
    // No line begins with EDDFX, so the x is dropped and the text and caret stay as they were.
    QTest::keyClick(search, 'x');
    QCOMPARE(search->text(), QString("EDDF"));
    QCOMPARE(search->cursorPosition(), 4);
    QCOMPARE(airports.top_entry(), 20);
    search->clear();
    // No line begins with Q, so the box stays empty.
    QTest::keyClicks(search, "q");
    QCOMPARE(search->text(), QString(""));
    QTest::keyClicks(search, "zZ01");  // the second Z leads nowhere and goes
    // z becomes Z, and the second Z is dropped because no line begins with ZZ. Then 0 and 1
    // follow, giving Z01, whose first line is Z010 at row 24 + 10.
    QCOMPARE(search->text(), QString("Z01"));
    QCOMPARE(airports.top_entry(), 24 + 10);  // Z010
}

void StartseiteTest::search_emptied_scrolls_to_first_entry() {
    Filled f;
    auto& airports = f.list("flughaefen");
    QLineEdit* search = f.box("airport_search");
    search->setFocus();
    QTest::keyClicks(search, "EDDM");
    QCOMPARE(airports.top_entry(), 23);
    // Emptying the box scrolls back to row 0 instead of leaving the view where EDDM put it.
    search->selectAll();
    QTest::keyClick(search, Qt::Key_Backspace);
    QCOMPARE(search->text(), QString(""));
    QCOMPARE(airports.top_entry(), 0);
}

// Row 2, whose title lacks "boe", is checked beforehand. set_top_entry is called again after
// set_current, so the view starts at row 10 whatever set_current did to it.
void StartseiteTest::filter_plus_and_minus() {
    Filled f;
    auto& aircraft = f.list("flugzeuge");
    aircraft.set_checked(2, true);
    aircraft.set_top_entry(10);
    aircraft.set_current(12);
    aircraft.set_top_entry(10);
    f.box("filter_text")->setText("boe");
    // Plus checks every title containing the text in any case (rows 0, 1 and 3) and keeps row 2's
    // mark. It also clears the current row and leaves the top entry at 10.
    QTest::mouseClick(f.button("filter_plus"), Qt::LeftButton);
    QCOMPARE(marks(aircraft), only(40, {0, 1, 2, 3}));
    QCOMPARE(aircraft.current(), -1);
    QCOMPARE(aircraft.top_entry(), 10);

    aircraft.set_current(12);
    aircraft.set_top_entry(5);
    // Minus unchecks the same three rows and leaves row 2 checked.
    QTest::mouseClick(f.button("filter_minus"), Qt::LeftButton);
    QCOMPARE(marks(aircraft), only(40, {2}));
    QCOMPARE(aircraft.current(), 12);  // minus touches neither current nor top entry
    QCOMPARE(aircraft.top_entry(), 5);

    f.box("filter_text")->setText(" boe");
    // The filter text is not trimmed, so the leading blank takes part in the match.
    QTest::mouseClick(f.button("filter_plus"), Qt::LeftButton);
    QCOMPARE(marks(aircraft), only(40, {2, 3}));  // only "My Boeing" holds " boe"
}

// Text of blanks only matches no title for either button, so no mark changes. Minus keeps the
// current row, while plus clears it, and the top entry stays at 7.
void StartseiteTest::filter_of_blanks_changes_no_mark() {
    Filled f;
    auto& aircraft = f.list("flugzeuge");
    aircraft.set_checked(1, true);
    aircraft.set_current(12);
    aircraft.set_top_entry(7);
    f.box("filter_text")->setText("   ");
    QTest::mouseClick(f.button("filter_minus"), Qt::LeftButton);
    QCOMPARE(marks(aircraft), only(40, {1}));
    QCOMPARE(aircraft.current(), 12);
    QTest::mouseClick(f.button("filter_plus"), Qt::LeftButton);
    QCOMPARE(marks(aircraft), only(40, {1}));
    QCOMPARE(aircraft.current(), -1);
    QCOMPARE(aircraft.top_entry(), 7);
}

// all checks all 40 rows and none_2 unchecks them. Each clears the current row set just before.
void StartseiteTest::none_and_all_aircraft() {
    Filled f;
    auto& aircraft = f.list("flugzeuge");
    aircraft.set_current(3);
    QTest::mouseClick(f.button("all_aircraft"), Qt::LeftButton);
    QCOMPARE(marks(aircraft), std::vector<char>(40, 1));
    QCOMPARE(aircraft.current(), -1);
    aircraft.set_current(3);
    QTest::mouseClick(f.button("none_2"), Qt::LeftButton);
    QCOMPARE(marks(aircraft), std::vector<char>(40, 0));
    QCOMPARE(aircraft.current(), -1);
}

// none_1 keeps only the lines containing the main-airport text checked, case-sensitively, and
// scrolls to the last of them. EDDF is in rows 20 and 21, top 21. LOWW and lower-case eddf match
// nothing, top 0. K01 is in K010 to K019, rows 10 to 19, top 19. The empty text is in all 64
// lines, top 63.
void StartseiteTest::none_airports_keeps_main_airport_only_data() {
    QTest::addColumn<QString>("main_airport");
    QTest::addColumn<std::vector<char>>("checked");
    QTest::addColumn<int>("top");
    QTest::newRow("EDDF in two lines") << "EDDF" << only(64, {20, 21}) << 21;
    QTest::newRow("in no line") << "LOWW" << only(64, {}) << 0;
    QTest::newRow("lower case") << "eddf" << only(64, {}) << 0;
    QTest::newRow("K01 in ten lines")
        << "K01" << only(64, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) << 19;
    QTest::newRow("empty is in every line") << "" << std::vector<char>(64, 1) << 64 - 1;
}

void StartseiteTest::none_airports_keeps_main_airport_only() {
    QFETCH(QString, main_airport);
    QFETCH(std::vector<char>, checked);
    QFETCH(int, top);
    Filled f;
    auto& airports = f.list("flughaefen");
    // Row 5 (K005) is checked and the view set to row 30 first, so each case shows that the old
    // mark is cleared unless its line matches, and that the view moves.
    airports.set_checked(5, true);
    airports.set_top_entry(30);
    f.box("hauptflughafen")->setText(main_airport);
    QTest::mouseClick(f.button("none_1"), Qt::LeftButton);
    QCOMPARE(marks(airports), checked);
    // The last entries cannot reach the top: the list stops with its last entry at the bottom.
    QCOMPARE(airports.top_entry(), std::min(top, airports.verticalScrollBar()->maximum()));
    QCOMPARE(airports.current(), -1);
}

// Moving the focus to filter_text leaves each list in turn. The list must clear its current row
// and keep row 9 at the top.
void StartseiteTest::leaving_a_list_clears_current_keeps_top() {
    Filled f;
    for (const char* name : {"flughaefen", "flugzeuge"}) {
        auto& list = f.list(name);
        list.setFocus(Qt::MouseFocusReason);
        list.set_current(12);
        list.set_top_entry(9);
        f.focus("filter_text");
        QCOMPARE(list.current(), -1);
        QCOMPARE(list.top_entry(), 9);
    }
}

void StartseiteTest::user_toggles_check_marks() {
    Filled f;
    auto& aircraft = f.list("flugzeuge");
    aircraft.setFocus(Qt::MouseFocusReason);
    aircraft.set_current(2);
    // Space toggles the mark of the current row, row 2.
    QTest::keyClick(&aircraft, Qt::Key_Space);
    QVERIFY(aircraft.is_checked(2));
    // A click on the check box of the entry at the top of the list.
    aircraft.set_top_entry(5);
    // The indicator rectangle is taken from the style for the item at row 5, now the top row, so
    // the click lands on the check box whatever the style draws.
    QStyleOptionViewItem option;
    option.initFrom(&aircraft);
    option.rect = aircraft.visualRect(aircraft.model()->index(5, 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        aircraft.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &aircraft);
    QTest::mouseClick(aircraft.viewport(), Qt::LeftButton, {}, box.center());
    QVERIFY(aircraft.is_checked(5));
    // A second click on the same spot unchecks it again, which leaves only row 2 checked.
    QTest::mouseClick(aircraft.viewport(), Qt::LeftButton, {}, box.center());
    QVERIFY(!aircraft.is_checked(5));
    QCOMPARE(aircraft.checked(), only(40, {2}));
}

// The check trims the text, upper-cases it and needs a line whose code equals it. A code that
// occurs twice takes its first line, as EDDF takes row 20. Part of a code, a code with extra
// letters, text from beyond the code and the empty text all fail: they show the message and
// restore the stored EDDM.
void StartseiteTest::main_airport_check_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("checked");  // -1: "Airport not found ! " and the stored EDDM back
    QTest::newRow("a code in lower case") << "eddk"
                                          << "EDDK" << 22;
    QTest::newRow("a code twice: the first entry") << "EDDF"
                                                   << "EDDF" << 20;
    QTest::newRow("outer blanks") << " eddk "
                                  << "EDDK" << 22;
    QTest::newRow("part of a code") << "ED"
                                    << "EDDM" << -1;
    QTest::newRow("a code with more") << "EDDKX"
                                      << "EDDM" << -1;
    QTest::newRow("text of a line beyond its code") << "N50"
                                                    << "EDDM" << -1;
    QTest::newRow("empty") << ""
                           << "EDDM" << -1;
}

void StartseiteTest::main_airport_check() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, checked);
    Filled f;
    auto& airports = f.list("flughaefen");
    // Row 3 at the top shows that the check does not scroll the list.
    airports.set_top_entry(3);
    const std::vector<char> before = airports.checked();
    QLineEdit* main = f.box("hauptflughafen");
    main->setFocus(Qt::MouseFocusReason);
    // The text is set while the box has the focus, and moving the focus away then runs the check
    // that leaving the box triggers.
    main->setText(typed);
    f.focus("filter_text");
    QCOMPARE(main->text(), shown);
    std::vector<char> expected = before;
    // The expected marks are those from the start (EDDM at row 23) plus the checked row. A failed
    // check adds none.
    if (checked >= 0) expected[static_cast<size_t>(checked)] = 1;
    QCOMPARE(airports.checked(), expected);
    QCOMPARE(airports.top_entry(), 3);
    if (checked >= 0) {
        QVERIFY(f.ui.messages.empty());
    } else {
        QCOMPARE(f.ui.messages.size(), size_t{1});
        QCOMPARE(f.ui.messages[0].text, std::string("Airport not found ! "));
    }
}

// The fallback after a failed check is what airport.ini holds at that moment. The window opened
// with EDDM, the file is rewritten to EDDK, and EDDK is what comes back.
void StartseiteTest::main_airport_not_found_falls_back_to_airport_ini() {
    Filled f;
    QLineEdit* main = f.box("hauptflughafen");
    QCOMPARE(main->text(), QString("EDDM"));
    main->setFocus(Qt::MouseFocusReason);
    main->setText("eddk");
    f.focus("filter_text");
    QCOMPARE(main->text(), QString("EDDK"));
    f.write("airport.ini", {"EDDK"});  // the stored one is read at the failed check
    main->setFocus(Qt::MouseFocusReason);
    main->setText("LOWW");
    f.focus("filter_text");
    QCOMPARE(f.ui.messages.size(), size_t{1});
    QCOMPARE(f.ui.messages[0].title, std::string("Break"));
    QCOMPARE(f.ui.messages[0].text, std::string("Airport not found ! "));
    QCOMPARE(main->text(), QString("EDDK"));
    QCOMPARE(slurp(f.dir.path() + "airport.ini"), std::string("EDDK\r\n"));  // never written
}

// Return runs the main-airport check and moves the focus to flugplan. When busy, flugplan is
// disabled, so keypad Enter leaves the focus in the box, yet the check still upper-cases the text
// and marks EDDK's row 22.
void StartseiteTest::enter_in_main_airport_moves_to_generate() {
    Filled f;
    QLineEdit* main = f.box("hauptflughafen");
    main->setFocus(Qt::MouseFocusReason);
    main->setText("eddf");
    QTest::keyClick(main, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.child("flugplan"));
    QCOMPARE(main->text(), QString("EDDF"));
    QVERIFY(f.list("flughaefen").is_checked(20));
    // Busy: the generate button cannot take the focus, so the check runs in place.
    f.window->set_busy();
    main->setFocus(Qt::MouseFocusReason);
    main->setText("eddk");
    QTest::keyClick(main, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(main));
    QCOMPARE(main->text(), QString("EDDK"));
    QVERIFY(f.list("flughaefen").is_checked(22));
}

// min_1 is corrected into 1 to 60, and text that is no number becomes 1, while "5x" stays as
// typed. time_ground is corrected into 60 to 720.
void StartseiteTest::leaving_time_boxes_clamps_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("min_1 0") << "min_1"
                             << "0"
                             << "1";
    QTest::newRow("min_1 75") << "min_1"
                              << "75"
                              << "60";
    QTest::newRow("min_1 abc") << "min_1"
                               << "abc"
                               << "1";
    QTest::newRow("min_1 30") << "min_1"
                              << "30"
                              << "30";
    QTest::newRow("min_1 5x") << "min_1"
                              << "5x"
                              << "5x";
    QTest::newRow("time_ground 45") << "time_ground"
                                    << "45"
                                    << "60";
    QTest::newRow("time_ground 800") << "time_ground"
                                     << "800"
                                     << "720";
    QTest::newRow("time_ground 120") << "time_ground"
                                     << "120"
                                     << "120";
}

void StartseiteTest::leaving_time_boxes_clamps() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Filled f;
    QLineEdit* edit = f.box(qPrintable(box));
    edit->setFocus(Qt::MouseFocusReason);
    edit->setText(typed);
    f.focus("filter_text");
    QCOMPARE(edit->text(), shown);
    // The expected count is computed with planes_on_ground from the window's current values. This
    // checks that the box was recomputed after the correction, not that it holds a fixed number.
    const std::string planes =
        generator::planes_on_ground(f.window->time_on_ground(), f.window->time_between());
    QCOMPARE(f.box("flieger_onground")->text().toStdString(), planes);
}

// Return in min_1 corrects both boxes, min_1 from 0 to 1 and time_ground from 10 to 60. It also
// sets the count to 30 and moves the focus to flugplan.
void StartseiteTest::enter_in_min_1_corrects_both() {
    Filled f;
    QLineEdit* min_1 = f.box("min_1");
    QLineEdit* ground = f.box("time_ground");
    ground->setText("10");
    min_1->setFocus(Qt::MouseFocusReason);
    min_1->setText("0");
    QTest::keyClick(min_1, Qt::Key_Return);
    QCOMPARE(min_1->text(), QString("1"));
    QCOMPARE(ground->text(), QString("60"));
    QCOMPARE(f.box("flieger_onground")->text(), QString("30"));
    QCOMPARE(QApplication::focusWidget(), f.child("flugplan"));
    // Leaving min_1 with the mouse corrects min_1 only.
    ground->setText("10");
    min_1->setFocus(Qt::MouseFocusReason);
    min_1->setText("75");
    // Leaving min_1 by focus corrects only min_1, from 75 to 60. time_ground keeps 10 and the
    // count becomes 0.
    f.focus("filter_text");
    QCOMPARE(min_1->text(), QString("60"));
    QCOMPARE(ground->text(), QString("10"));
    QCOMPARE(f.box("flieger_onground")->text(), QString("0"));
    // Enter in time_ground corrects time_ground only.
    min_1->setText("0");
    // min_1 was set to 0 without being left, and it stays 0 after Return in time_ground.
    ground->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(ground, Qt::Key_Return);
    QCOMPARE(ground->text(), QString("60"));
    QCOMPARE(min_1->text(), QString("0"));
    QCOMPARE(f.box("flieger_onground")->text(), QString("0"));
}

// In every row the expected count is the ground time divided by twice the time between, rounded
// down: 120/(2·5) = 12, 100/(2·3) = 16.67 → 16, 720/(2·7) = 51.4 → 51 and 60/(2·2.5) = 12. A
// decimal such as 2.5 is accepted.
void StartseiteTest::recompute_data() {
    QTest::addColumn<QString>("on_ground");
    QTest::addColumn<QString>("between");
    QTest::addColumn<QString>("planes");
    QTest::newRow("120/5") << "120"
                           << "5"
                           << "12";
    QTest::newRow("100/3") << "100"
                           << "3"
                           << "16";
    QTest::newRow("720/7") << "720"
                           << "7"
                           << "51";
    QTest::newRow("60/2.5") << "60"
                            << "2.5"
                            << "12";
}

void StartseiteTest::recompute() {
    QFETCH(QString, on_ground);
    QFETCH(QString, between);
    QFETCH(QString, planes);
    Filled f;
    // Each box gets the focus before its text is set, so the next focus move leaves it and
    // triggers its correction and the recompute. The last move, to filter_text, leaves
    // time_ground.
    f.box("min_1")->setFocus(Qt::MouseFocusReason);
    f.box("min_1")->setText(between);
    f.box("time_ground")->setFocus(Qt::MouseFocusReason);
    f.box("time_ground")->setText(on_ground);
    f.focus("filter_text");
    QCOMPARE(f.box("flieger_onground")->text(), planes);
}

// WindowFixture is used directly to control every working file. All airports start checked; rows 0
// and 2 are unchecked and aircraft row 1 is checked, so Exit writes 0,1,0 and 0,1 with CRLF line
// ends. Seven files remain: the airport list, airports_used.ini, the catalogue,
// aircrafts_used.ini, airport.ini, times.ini and window.ini.
void StartseiteTest::exit_saves_working_files() {
    WindowFixture f;
    f.write(f.airport_list(), {"EDDK,1", "EDDF,2", "EDDM,3"});
    f.write("airports_used.ini", {"1", "1", "1"});
    f.write(f.catalogue(), {"Boeing 737,450", "A320,480"});
    f.write("airport.ini", {"EDDF"});
    f.write("times.ini", {"5", "60"});
    auto& window = f.open();
    int ended = 0;
    generator::StartseiteHooks hooks;
    hooks.end_program = [&ended] { ++ended; };
    window.set_hooks(std::move(hooks));
    f.list("flughaefen").set_checked(0, false);
    f.list("flughaefen").set_checked(2, false);
    f.list("flugzeuge").set_checked(1, true);
    // These are set without leaving the boxes, so no check or correction runs. airport.ini keeps "
    // eddf " with its blanks, while the time values are saved with the outer blanks cut, as 7 and
    // 90x.
    f.box("hauptflughafen")->setText(" eddf ");
    f.box("min_1")->setText(" 7 ");
    f.box("time_ground")->setText("90x ");
    QTest::mouseClick(f.button("Command2"), Qt::LeftButton);
    QCOMPARE(ended, 1);
    QVERIFY(!window.isVisible());
    QCOMPARE(slurp(f.dir.path() + "airport.ini"), std::string(" eddf \r\n"));
    QCOMPARE(slurp(f.dir.path() + "airports_used.ini"), std::string("0\r\n1\r\n0\r\n"));
    QCOMPARE(slurp(f.dir.path() + "aircrafts_used.ini"), std::string("0\r\n1\r\n"));
    QCOMPARE(slurp(f.dir.path() + "times.ini"), std::string("7\r\n90x\r\n"));
    // No scratch left; window.ini keeps the window's size.
    QCOMPARE(platform::list_directory(f.dir.path()).size(), size_t{7});
    QVERIFY(f.ui.messages.empty());
}

// The airport list builder run by hand rewrites the list under the open window: each mark stays
// with its line's text (LFPG stays LFPG, never the LFOU now at its place).
void StartseiteTest::exit_keeps_marks_with_their_lines_after_the_list_changed() {
    WindowFixture f;
    // Before the rewrite LFPG is marked at row 1, EDDF gets its mark at open as the main airport,
    // and A320 is marked at row 1 of the catalogue.
    f.write(f.airport_list(), {"EDDF,1", "LFPG,2", "LFPO,3"});
    f.write("airports_used.ini", {"0", "1", "0"});
    f.write(f.catalogue(), {"Boeing 737,450", "A320,480"});
    f.write("aircrafts_used.ini", {"0", "1"});
    f.write("airport.ini", {"EDDF"});
    f.write("times.ini", {"5", "60"});
    f.open();
    // Both files are rewritten while the window is open, and close matches marks by text. EDDF at
    // row 0 and LFPG, now at row 2, get 1, while LFOU and LFPO get 0. A320, now first, gets 1.
    f.write(f.airport_list(), {"EDDF,1", "LFOU,9", "LFPG,2", "LFPO,3"});
    f.write(f.catalogue(), {"A320,480", "Boeing 737,450"});
    QVERIFY(f.window->close());
    QCOMPARE(slurp(f.dir.path() + "airports_used.ini"), std::string("1\r\n0\r\n1\r\n0\r\n"));
    QCOMPARE(slurp(f.dir.path() + "aircrafts_used.ini"), std::string("1\r\n0\r\n"));
}

// Two rows per button, main Return and keypad Enter, for all nine buttons: 18 rows.
void StartseiteTest::enter_presses_the_focused_button_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    for (const char* name : {"refreshen", "Command1", "none_1", "flugplan", "none_2",
                             "all_aircraft", "filter_plus", "filter_minus", "Command2"}) {
        QTest::newRow((std::string(name) + " Return").c_str()) << name << int(Qt::Key_Return);
        QTest::newRow((std::string(name) + " keypad Enter").c_str()) << name << int(Qt::Key_Enter);
    }
}

void StartseiteTest::enter_presses_the_focused_button() {
    QFETCH(QString, name);
    QFETCH(int, key);
    Filled f;
    QPushButton* button = f.button(name.toLatin1().constData());
    QVERIFY(button != nullptr);
    // Only counted: the window's own handlers (a dialog, the end of the program) are taken off.
    button->disconnect(SIGNAL(clicked(bool)));
    int clicked = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicked] { ++clicked; });
    button->setFocus(Qt::TabFocusReason);
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    // Keypad Enter arrives with KeypadModifier, as from a real keypad. Each key must give exactly
    // one click.
    QTest::keyClick(button, static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(clicked, 1);
}

// Walks the focus chain from refreshen and skips widgets without Tab focus, disabled, hidden or
// unnamed ones, such as the disabled flieger_onground. After the 16 names the walk must be back at
// refreshen.
void StartseiteTest::tab_order_follows_the_layout() {
    Filled f;
    const QStringList expected = {"refreshen",      "Command1",    "airport_search", "flughaefen",
                                  "none_1",         "min_1",       "time_ground",    "flugplan",
                                  "hauptflughafen", "flugzeuge",   "none_2",         "all_aircraft",
                                  "filter_plus",    "filter_text", "filter_minus",   "Command2"};
    QStringList order;
    QWidget* widget = f.child("refreshen");
    for (int i = 0; i < expected.size(); ++i) {
        order << widget->objectName();
        do {
            widget = widget->nextInFocusChain();
        } while (!((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
                   widget->isVisible() && !widget->objectName().isEmpty()));
    }
    QCOMPARE(order, expected);
    QCOMPARE(widget->objectName(), QString("refreshen"));  // and round again
    // The picture takes the focus at start but is no Tab stop.
    QVERIFY(!(f.child("Picture1")->focusPolicy() & Qt::TabFocus));
}

// The geometry of a control in the window's coordinates.
QRect in_window(const QWidget* control, const QWidget* window) {
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// Growing by 300 × 90 widens both lists and the airport search by 300. The airport list takes 30
// of the height and the aircraft list 60, moving 30 down below it. The right-hand controls shift
// 300 right and the bottom row moves 90 down.
void StartseiteTest::widening_gives_the_room_to_the_lists() {
    Filled f;
    const auto before = [&](const char* name) { return in_window(f.child(name), f.window.get()); };
    const QRect airports = before("flughaefen"), aircraft = before("flugzeuge");
    const QRect picture = before("Picture1"), frame = before("Frame1"), exit = before("Command2");
    const QRect search = before("airport_search"), none = before("none_1"),
                all = before("all_aircraft");
    f.window->resize(f.window->width() + 300, f.window->height() + 90);
    // Waits for the layout to follow the resize before the other values are read at once.
    QTRY_COMPARE(before("flughaefen").width(), airports.width() + 300);
    QCOMPARE(before("flughaefen").height(), airports.height() + 30);
    QCOMPARE(before("airport_search").width(), search.width() + 300);
    QCOMPARE(before("flugzeuge").size(), aircraft.size() + QSize(300, 60));
    QCOMPARE(before("flugzeuge").top(), aircraft.top() + 30);
    QCOMPARE(before("Picture1"), picture.translated(300, 0));
    QCOMPARE(before("Frame1"), frame.translated(300, 0));
    QCOMPARE(before("none_1"), none.translated(0, 30));
    QCOMPARE(before("all_aircraft"), all.translated(0, 90));
    QCOMPARE(before("Command2"), exit.translated(300, 90));
}

// Each control's place after the window grew 300 pixels wider and 90 taller (a third of the
// height to the airports, the rest to the aircraft), and after it became 30 pixels lower (the
// aircraft list gives the room back).
void StartseiteTest::every_control_follows_the_window_size_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("moved_when_larger");
    QTest::addColumn<QSize>("grown_when_larger");
    QTest::addColumn<QPoint>("moved_when_lower");
    QTest::addColumn<QSize>("grown_when_lower");
    // Label2 moves down 30 with the aircraft list, and status_line widens and drops with the
    // window. When the window is lower, only the aircraft list shrinks, and everything below it
    // rises 30.
    const struct {
        const char* name;
        QPoint moved_larger;
        QSize grown_larger;
        QPoint moved_lower;
        QSize grown_lower;
    } rows[] = {
        {"refreshen", {0, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"Command1", {300, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"Picture1", {300, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"Label1", {0, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"airport_search", {0, 0}, {300, 0}, {0, 0}, {0, 0}},
        {"flughaefen", {0, 0}, {300, 30}, {0, 0}, {0, 0}},
        {"none_1", {0, 30}, {0, 0}, {0, 0}, {0, 0}},
        {"Frame1", {300, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"Label3", {300, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"min_1", {300, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"Frame2", {300, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"Label5", {300, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"time_ground", {300, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"Frame3", {300, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"Label4", {300, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"flieger_onground", {300, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"flugplan", {300, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"hauptflughafen", {300, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"Label2", {0, 30}, {0, 0}, {0, 0}, {0, 0}},
        {"flugzeuge", {0, 30}, {300, 60}, {0, 0}, {0, -30}},
        {"none_2", {0, 90}, {0, 0}, {0, -30}, {0, 0}},
        {"all_aircraft", {0, 90}, {0, 0}, {0, -30}, {0, 0}},
        {"filter_plus", {0, 90}, {0, 0}, {0, -30}, {0, 0}},
        {"filter_text", {0, 90}, {0, 0}, {0, -30}, {0, 0}},
        {"filter_minus", {0, 90}, {0, 0}, {0, -30}, {0, 0}},
        {"Command2", {300, 90}, {0, 0}, {0, -30}, {0, 0}},
        {"status_line", {0, 90}, {300, 0}, {0, -30}, {0, 0}},
    };
    for (const auto& r : rows) {
        QTest::newRow(r.name) << QString(r.name) << r.moved_larger << r.grown_larger
                              << r.moved_lower << r.grown_lower;
    }
}

void StartseiteTest::every_control_follows_the_window_size() {
    QFETCH(QString, name);
    QFETCH(QPoint, moved_when_larger);
    QFETCH(QSize, grown_when_larger);
    QFETCH(QPoint, moved_when_lower);
    QFETCH(QSize, grown_when_lower);
    Filled f;
    const QWidget* control = f.window->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    const QSize layout = generator::Startseite::layout_size();
    const QRect at_layout = in_window(control, f.window.get());
    // The canvas size is polled as the sign that the layout has taken the new size.
    f.window->resize(layout + QSize(300, 90));
    QTRY_COMPARE(f.child("canvas")->size(), layout + QSize(300, 90));
    QCOMPARE(in_window(control, f.window.get()),
             QRect(at_layout.topLeft() + moved_when_larger, at_layout.size() + grown_when_larger));
    // As on a screen lower than the layout, where the window may be lower.
    f.window->setMinimumSize(layout - QSize(0, 30));
    // resize() is bounded by minimumSize, which is why the minimum was lowered just before.
    f.window->resize(layout - QSize(0, 30));
    QTRY_COMPARE(f.child("canvas")->size(), layout - QSize(0, 30));
    QCOMPARE(in_window(control, f.window.get()),
             QRect(at_layout.topLeft() + moved_when_lower, at_layout.size() + grown_when_lower));
}

// The status line was cut short at the window's width ("...42 of 144 flight plans left ..."),
// its whole text only in a tool tip that started off the screen.
void StartseiteTest::status_line_shows_its_whole_text_at_every_width() {
    // A long status text is set with an empty details callback. At 0, 400 and 1000 pixels over the
    // layout width, the label must hold the whole text (compared HTML-escaped, as the label holds
    // it) and have no tool tip.
    Filled f;
    auto* status = f.child<QLabel>("status_line");
    const std::string text =
        "Traffic_EDDF.bgl installed 14:02: 102 flight plans, 8 aircraft, 6 partner airports, "
        "arrivals 0:09-23:49; 42 of 144 flight plans left out; 1 checked aircraft is no longer "
        "in the aircraft catalogue; the day file could not be written: /home/someone/a folder "
        "with a long name/Runvale/Traffic_EDDF.day";
    f.window->set_status(text, [] {});
    const QWidget* canvas = f.child("canvas");
    const QSize layout = generator::Startseite::layout_size();
    int narrow_height = 0;
    for (const int wider : {0, 400, 1000}) {
        const QByteArray width_note = QByteArray::number(wider) + " pixels wider";
        f.window->resize(layout + QSize(wider, 0));
        QTRY_COMPARE(canvas->width(), layout.width() + wider);
        QVERIFY(status->text().contains(QString::fromStdString(text).toHtmlEscaped()));
        QVERIFY(status->toolTip().isEmpty());
        // Tall enough for every line of its text at its width, and inside the canvas, below
        // the bottom row of buttons.
        QVERIFY2(status->height() >= status->heightForWidth(status->width()), width_note);
        const QRect at = in_window(status, canvas);
        QVERIFY(at.bottom() < canvas->height());
        QVERIFY(at.top() > in_window(f.child("Command2"), canvas).bottom());
        // The height at the layout width is kept to show that 1000 pixels more needs fewer lines.
        // At the layout width the text must take more than three lines.
        if (wider == 0) narrow_height = status->height();
        // Wider, it needs fewer lines.
        if (wider == 1000) QVERIFY(status->height() < narrow_height);
    }
    QVERIFY(narrow_height > 3 * status->fontMetrics().height());
}

// "see why" (Alt+W, or the link) brings the day's "Left out" table with the focus; a status
// without details has no link and Alt+W does nothing.
void StartseiteTest::see_why_opens_the_left_out_table() {
    Filled f;
    generator::TrafficDay day = traffic_tests::sample_day();  // four plans
    // Two entries: the first with a reason and 21, the second with an empty second field and 0.
    // The table shows the reason in column 3 and the number in column 2.
    day.left_out = {{"NZAR", "Airliner One", "the flight from NZAR would take about 26 hours", 21},
                    {"YSSY", "", "no flight plan was drawn for it", 0}};
    f.window->show_day(day);
    f.window->set_status("Traffic_EDDF.bgl installed: 21 of 25 flight plans left out",
                         [&] { f.window->show_left_out(); });
    generator::TrafficDayWindow* shown = f.window->day_window();
    // The day window is minimized first, so Alt+W must restore it as well as give its table the
    // focus.
    shown->showMinimized();
    QVERIFY(f.child("status_line")->focusPolicy() & Qt::TabFocus);
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

    QTest::keyClick(f.window.get(), Qt::Key_W, Qt::AltModifier);
    auto* table = shown->findChild<QTableWidget*>("left_out");
    QTRY_VERIFY(shown->isVisible() && !shown->isMinimized());
    QTRY_VERIFY(table->hasFocus());
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 3)->text(), QString("the flight from NZAR would take about 26 hours"));
    QCOMPARE(table->item(0, 2)->text(), QString("21"));
    QCOMPARE(shown->findChild<QLabel*>("left_out_note")->text(),
             QString("21 of 25 flight plans left out. No flight at all to NZAR, YSSY."));

    int asked = 0;
    shown->close();
    // An empty callback leaves the status without details: the line takes no Tab focus and
    // show_status_details returns false.
    f.window->set_status("Traffic_EDDF.bgl installed", {});
    QVERIFY(!(f.child("status_line")->focusPolicy() & Qt::TabFocus));
    QVERIFY(!f.window->show_status_details());
    // With a callback again, Alt+W calls it. asked counts the calls.
    f.window->set_status("Traffic_EDDF.bgl not installed", [&] { ++asked; });
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(asked, 1);
    // Tab from Exit reaches the link; Enter follows it.
    f.button("Command2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), f.child("status_line"));
    QTest::keyClick(f.child("status_line"), Qt::Key_Return);
    QTRY_COMPARE(asked, 2);
}

// Names and countries from the shipped airport data, as tool tips; the counts under the lists.
void StartseiteTest::airport_names_and_counts() {
    WindowFixture f;
    f.write(f.airport_list(), {"EDDF,N50* 2.19',E8* 33.67',364", "ZZZZ,N1* 0.00',E1* 0.00',1",
                               "LFPG,N49* 0.77',E2* 33.00',392"});
    f.write("airports_used.ini", {"0", "0", "1"});
    f.write(f.catalogue(), {"Boeing 737,450", "A320,480"});
    f.write("airport.ini", {"EDDF"});
    // airports_tdbb.dat gives the name and country code for EDDF and LFPG. The CSV quoting with
    // doubled quotes is undone in the tip.
    f.write("airports_tdbb.dat", {"EDDF,\"Frankfurt Airport\",DE,DE-HE,50.03,8.56,364",
                                  "LFPG,\"Charles de Gaulle, \"\"Roissy\"\"\",FR,FR-IDF,49,2,392"});
    // Only DE has a country name here, so LFPG's tip ends in its code FR. ZZZZ has no data line
    // and gets no tip.
    f.write("countries_regions.csv", {"country_code,country_name,region_code,region_name",
                                      "DE,\"Germany\",DE-HE,\"Hesse\""});
    f.open();
    auto& airports = f.list("flughaefen");
    const auto tip = [&](int row) {
        return airports.model()->index(row, 0).data(Qt::ToolTipRole).toString();
    };
    QCOMPARE(tip(0), QString("Frankfurt Airport, Germany"));
    QCOMPARE(tip(1), QString());  // a code the data does not know
    QCOMPARE(tip(2), QString("Charles de Gaulle, \"Roissy\", FR"));
    // The lines themselves are unchanged.
    QCOMPARE(airports.model()->index(0, 0).data().toString(),
             QString("EDDF,N50* 2.19',E8* 33.67',364"));
    // Two of three: LFPG from airports_used.ini and EDDF as the main airport. The aircraft count
    // follows each change at once, including the all button.
    QCOMPARE(f.child<QLabel>("flughaefen_count")->text(), QString("2 of 3 checked"));
    QCOMPARE(f.child<QLabel>("flugzeuge_count")->text(), QString("0 of 2 checked"));
    f.list("flugzeuge").set_checked(1, true);
    QCOMPARE(f.child<QLabel>("flugzeuge_count")->text(), QString("1 of 2 checked"));
    QTest::mouseClick(f.button("all_aircraft"), Qt::LeftButton);
    QCOMPARE(f.child<QLabel>("flugzeuge_count")->text(), QString("2 of 2 checked"));
}

// close() saves the size, which window.ini keeps. Opening again in the same folder restores 760 ×
// 620.
void StartseiteTest::size_is_kept_across_starts() {
    Filled f;
    f.window->resize(760, 620);
    QVERIFY(f.window->close());
    const QSize kept = f.window->size();
    QCOMPARE(kept, QSize(760, 620));
    f.open();  // the next start in the same program folder
    QCOMPARE(f.window->size(), kept);
}

void StartseiteTest::a_small_screen_keeps_every_control_in_view_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("all_in_view");
    // 1600 x 1000 at scale factor 2: 800 x 500 left for the window and its frame.
    QTest::newRow("lower than the layout") << QRect(0, 0, 800, 500) << true;
    // Far smaller than the layout, the controls cannot all fit and must be reached by scrolling.
    QTest::newRow("far too small: scrolled") << QRect(0, 0, 400, 300) << false;
}

// fit_to must place the whole frame inside the screen. When everything fits, the scroll area's
// viewport equals the window size, which means there are no scroll bars.
void StartseiteTest::a_small_screen_keeps_every_control_in_view() {
    QFETCH(QRect, screen);
    QFETCH(bool, all_in_view);
    Filled f;
    f.window->fit_to(screen, generator::Startseite::layout_size());
    QVERIFY(screen.contains(f.window->frameGeometry()));
    auto* scroll = f.window->findChild<QScrollArea*>("scroll");
    // In the scrolled case, !all_in_view lets this wait pass at once.
    QTRY_VERIFY(scroll->viewport()->size() == f.window->size() || !all_in_view);
    // Only the named direct children of the canvas are checked; unnamed ones are skipped.
    for (QWidget* control :
         f.child("canvas")->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->objectName().isEmpty()) continue;
        const QRect place = in_window(control, scroll->viewport());
        if (all_in_view) {
            QVERIFY2(scroll->viewport()->rect().contains(place),
                     control->objectName().toLatin1().constData());
        } else {
            // Out of view, it is reached by scrolling to it.
            scroll->ensureWidgetVisible(control, 0, 0);
            QVERIFY2(scroll->viewport()->rect().intersects(in_window(control, scroll->viewport())),
                     control->objectName().toLatin1().constData());
        }
    }
}

void StartseiteTest::close_is_refused_while_busy() {
    Filled f;
    f.window->set_busy();
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    QCOMPARE(slurp(f.dir.path() + "airports_used.ini"), std::string("<missing>"));
    f.window->set_idle();
    QVERIFY(f.window->close());
    QCOMPARE(slurp(f.dir.path() + "airports_used.ini").size(), size_t{64 * 3});
}

// The click on Command1 is expected to open the modal Traffic Switch dialog in a nested event
// loop. The zero-delay timer fires inside that loop, checks the state while the dialog is open and
// closes it with the dialog's own Command1, so checked_while_open is already true when mouseClick
// returns.
void StartseiteTest::traffic_switch_disables_window_while_open() {
    Filled f;
    bool checked_while_open = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), QString("Traffic Switch"));
        QVERIFY(dialog->isEnabled());
        // While the dialog is open, context.switch_open is set, the main window is disabled and it
        // refuses close().
        QVERIFY(f.context.switch_open);
        QVERIFY(!f.window->isEnabled());
        QVERIFY(!f.window->close());  // no close while the dialog is open
        // A resize of the main window brings the dialog back.
        dialog->hide();
        // A resize event whose old and new sizes are equal is enough to bring the hidden dialog
        // back.
        QResizeEvent resize(f.window->size(), f.window->size());
        QApplication::sendEvent(f.window.get(), &resize);
        QVERIFY(dialog->isVisible());
        checked_while_open = true;
        QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
    QVERIFY(checked_while_open);
    // Closing the dialog clears switch_open, enables the window again and leaves no modal widget.
    QVERIFY(!f.context.switch_open);
    QVERIFY(f.window->isEnabled());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// QTEST_MAIN supplies main() and runs every private slot of StartseiteTest. The .moc include
// provides the meta-object code for the Q_OBJECT class declared in this file.
QTEST_MAIN(StartseiteTest)
#include "startseite_test.moc"
