// The Traffic Switch dialog over a world scenery folder built in the test, on the offscreen
// platform.
#include "generator/windows/trafficbgl.h"
#include "tests/support/scripted_interaction.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "generator/startup/program_context.h"
#include "generator/traffic/day_file.h"
#include "generator/windows/check_list.h"
#include "generator/windows/startseite.h"
#include "generator/windows/traffic_day_window.h"
#include "platform/directory.h"
#include "platform/interaction.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

using generator::CheckList;
using generator::Trafficbgl;
using test_support::slurp;
using test_support::TempDir;

// A simulator folder whose world scenery folder holds the given files, each holding its own
// name so that a renamed file can be traced.
struct SceneryFolder {
    // Writes each named file through add, so the folder holds exactly these files plus the
    // directories that mkdir created.
    explicit SceneryFolder(const std::vector<std::string>& names) {
        for (const auto& name : names) add(name);
    }
    // Each file's content is its own name, so after the dialog renames or keeps a file, files()
    // can pair where it ended up with what it was first called.
    void add(const std::string& name) const { dir.write("Scenery/World/Scenery/" + name, name); }

    // name -> the name the file was first written under, in listing order.
    std::vector<std::pair<std::string, std::string>> files() const {
        // Pairs each file's current name with its content, which is its first name. A rename
        // therefore shows as a changed first item with an unchanged second, e.g. {"Traffic_A.bgl",
        // "Traffic_A.B.bgl.bak"}. Expected lists in the tests follow the order list_directory
        // returns.
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : platform::list_directory(world))
            out.emplace_back(e.name, slurp(world + e.name));
        return out;
    }

    // dir must stay declared before world: members are built in declaration order, and world's
    // initializer calls dir.mkdir, which would otherwise run on an unbuilt TempDir.
    TempDir dir{"runvale-switch"};
    // The world scenery folder's path, joined directly to file names throughout the tests, e.g.
    // world + "Traffic_B.bgl.bak".
    std::string world = dir.mkdir("Scenery/World/Scenery");
};

using Files = std::vector<std::pair<std::string, std::string>>;

// A day of one plan at EDDF, as a generation of Traffic_EDDF.bgl keeps it.
generator::TrafficDay eddf_day() {
    // The numbers agree with one another: the third plan time minus the second, 390 - 300, equals
    // time_on_ground, 90.
    generator::TrafficDay day;
    day.main_airport = "EDDF";
    day.traffic_file = "Traffic_EDDF.bgl";
    day.time_between = 30;
    day.time_on_ground = 90;
    day.aircraft = {"Airliner One"};
    day.plans = {{1, "FDD1", "EGLL", {200, 300, 390, 490}}};
    return day;
}

// The entry texts as a plain vector, so QCOMPARE can check names and their order in one step.
std::vector<std::string> shown(const CheckList& list) {
    return list.entries().to_vector();
}

// One char per entry, 1 where checked and 0 where not, compared against lists such as {0, 1}.
std::vector<char> marks(const CheckList& list) {
    return list.checked();
}

// A mark changed as a click on the entry's box changes it.
void click_mark(CheckList& list, int row, bool checked) {
    // Sets the check state through the model's CheckStateRole rather than a setter on the list, so
    // the dialog sees the same model change a click on the box makes.
    list.model()->setData(list.model()->index(row, 0), checked ? Qt::Checked : Qt::Unchecked,
                          Qt::CheckStateRole);
}

// Finds the button by its object name; a name the dialog does not use gives a null pointer to
// mouseClick.
void click(Trafficbgl& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
}

}  // namespace

// Each slot builds its own scenery folder and ScriptedInteraction, so no files or messages carry
// over between slots; ui.messages collects what the dialog would tell the user.
class TrafficbglTest : public QObject {
    Q_OBJECT

  private slots:
    void layout();
    void lists_traffic_files_with_their_marks();
    void shows_file_names_as_they_are();
    void ok_applies_changed_marks_and_closes();
    void ok_without_change_touches_nothing();
    void enter_presses_the_focused_button();
    void delete_removes_the_entrys_forms_and_relists();
    void delete_and_ok_without_entries();
    void both_forms_of_one_name_are_kept_and_reported();
    void failed_rename_is_reported_and_the_rest_applied();
    void more_names_than_slots_are_left_out_and_said();
    void escape_does_not_close();
    void opened_from_main_window_and_closed_by_ok();
    void show_opens_the_day_of_a_generated_entry();
    void show_never_shows_a_day_of_another_traffic_file();
};

void TrafficbglTest::layout() {
    SceneryFolder folder({});
    test_support::ScriptedInteraction ui;
    Trafficbgl dialog(folder.world, ui);
    dialog.show();
    QCOMPARE(dialog.objectName(), QString("trafficbgl"));
    QCOMPARE(dialog.windowTitle(), QString("Traffic Switch"));
    // Expected sizes and positions are given in twips and converted with generator::twips, the
    // same way for the dialog and for every control.
    QCOMPARE(dialog.size(), QSize(generator::twips(4785), generator::twips(3630)));
    // Neither a close button nor minimize and maximize buttons may appear in the title bar.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
    // caption is null for the list, whose text is not checked.
    struct Control {
        const char* name;
        const char* caption;
        QRect twips;
    };
    // Each rect holds x, y, width and height in twips; every field is converted separately before
    // the geometry is compared.
    for (const Control& c : {Control{"Liste_bgl", nullptr, {240, 240, 4335, 2535}},
                             Control{"loeschen", "Delete", {240, 3000, 855, 375}},
                             Control{"show_day", "Show", {1320, 3000, 855, 375}},
                             Control{"Command1", "Ok", {3000, 3000, 1575, 375}}}) {
        QWidget* widget = dialog.findChild<QWidget*>(c.name);
        QVERIFY2(widget != nullptr, c.name);
        const QRect& t = c.twips;
        QCOMPARE(widget->geometry(),
                 QRect(generator::twips(t.x()), generator::twips(t.y()),
                       generator::twips(t.width()), generator::twips(t.height())));
        // remove('&') drops mnemonic markers, so a caption such as "&Delete" still compares equal
        // to "Delete".
        if (c.caption != nullptr)
            QCOMPARE(static_cast<QPushButton*>(widget)->text().remove('&'), QString(c.caption));
    }
}

void TrafficbglTest::lists_traffic_files_with_their_marks() {
    // Only the two names ending in .bgl or .bgl.bak that begin with "traffic", in any case, are
    // listed; "Traffic_X.bgl.txt" and "MyTraffic.bgl" are not.
    SceneryFolder folder(
        {"TRAFFIC_EDDF.BGL", "traffic_abc.bgl.bak", "Traffic_X.bgl.txt", "MyTraffic.bgl"});
    test_support::ScriptedInteraction ui;
    Trafficbgl dialog(folder.world, ui);
    // Entries are shown without their extension and with their case kept, traffic_abc before
    // TRAFFIC_EDDF.
    QCOMPARE(shown(dialog.liste_bgl()), (std::vector<std::string>{"traffic_abc", "TRAFFIC_EDDF"}));
    // A .bgl file is marked as active (1), a .bgl.bak file as inactive (0); the first entry is
    // current and no message is given.
    QCOMPARE(marks(dialog.liste_bgl()), (std::vector<char>{0, 1}));
    QCOMPARE(dialog.liste_bgl().current(), 0);
    QVERIFY(ui.messages.empty());
}

// A file name on disk is shown in the locale's encoding, not byte by byte.
void TrafficbglTest::shows_file_names_as_they_are() {
    // The name is given as raw bytes; the check passes only if the dialog turns the bytes into
    // text as a whole and not one character per byte.
    SceneryFolder folder({"Traffic_M\xC3\xBCnch\xC3\xABn.bgl"});
    test_support::ScriptedInteraction ui;
    Trafficbgl dialog(folder.world, ui);
    const QModelIndex first = dialog.liste_bgl().model()->index(0, 0);
    QCOMPARE(first.data().toString(), QString("Traffic_Münchën"));
}

void TrafficbglTest::ok_applies_changed_marks_and_closes() {
    SceneryFolder folder({"TRAFFIC_EDDF.BGL", "traffic_abc.bgl.bak", "Traffic_A.B.bgl.bak"});
    test_support::ScriptedInteraction ui;
    Trafficbgl dialog(folder.world, ui);
    dialog.show();
    // Listed: Traffic_A (of Traffic_A.B.bgl.bak), traffic_abc, TRAFFIC_EDDF.
    click_mark(dialog.liste_bgl(), 0, true);
    click_mark(dialog.liste_bgl(), 1, true);
    click_mark(dialog.liste_bgl(), 2, false);
    click(dialog, "Command1");
    QCOMPARE(folder.files(), (Files{{"Traffic_A.bgl", "Traffic_A.B.bgl.bak"},
                                    {"traffic_abc.bgl", "traffic_abc.bgl.bak"},
                                    {"TRAFFIC_EDDF.bgl.bak", "TRAFFIC_EDDF.BGL"}}));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(ui.messages.empty());
}

void TrafficbglTest::ok_without_change_touches_nothing() {
    SceneryFolder folder({"TRAFFIC_EDDF.BGL", "traffic_abc.bgl.bak", "Traffic_A.B.bgl"});
    const Files before = folder.files();
    test_support::ScriptedInteraction ui;
    Trafficbgl dialog(folder.world, ui);
    dialog.show();
    // The mark ends as it started, so Ok must compare against the listed state rather than count
    // clicks.
    click_mark(dialog.liste_bgl(), 1, true);  // changed and changed back
    click_mark(dialog.liste_bgl(), 1, false);
    click(dialog, "Command1");
    QCOMPARE(folder.files(), before);
    QVERIFY(!dialog.isVisible());
}

// Enter on a focused button presses it: Delete on the current entry, then Ok.
void TrafficbglTest::enter_presses_the_focused_button() {
    // Traffic_EDDF is current after opening, so Return on the focused Delete button removes it and
    // leaves only Traffic_EDDF.
    SceneryFolder folder({"Traffic_EDDF.bgl", "Traffic_EDDK.bgl"});
    test_support::ScriptedInteraction ui;
    Trafficbgl dialog(folder.world, ui);
    dialog.show();
    auto* loeschen = dialog.findChild<QPushButton*>("loeschen");
    loeschen->setFocus(Qt::TabFocusReason);
    QTest::keyClick(loeschen, Qt::Key_Return);
    QCOMPARE(shown(dialog.liste_bgl()), std::vector<std::string>{"Traffic_EDDK"});
    auto* ok = dialog.findChild<QPushButton*>("Command1");
    ok->setFocus(Qt::TabFocusReason);
    // The keypad Enter key, not only Return, presses the focused Ok button and closes the dialog.
    QTest::keyClick(ok, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!dialog.isVisible());
}

// Delete took every file whose name began with the shown name, Traffic_ABCD.bgl included.
void TrafficbglTest::delete_removes_the_entrys_forms_and_relists() {
    SceneryFolder folder(
        {"Traffic_ABC.bgl", "Traffic_ABC.bgl.bak", "Traffic_ABCD.bgl", "Traffic_EDDF.bgl"});
    test_support::ScriptedInteraction ui;
    Trafficbgl dialog(folder.world, ui);
    dialog.show();
    CheckList& list = dialog.liste_bgl();
    QCOMPARE(list.count(), 4);
    // The unapplied unchecked mark is dropped when the list is read again from disk, so both
    // remaining entries come back marked 1.
    click_mark(list, 3, false);  // not applied: gone after Delete
    list.set_current(0);
    click(dialog, "loeschen");
    QCOMPARE(folder.files(), (Files{{"Traffic_ABCD.bgl", "Traffic_ABCD.bgl"},
                                    {"Traffic_EDDF.bgl", "Traffic_EDDF.bgl"}}));
    QCOMPARE(shown(list), (std::vector<std::string>{"Traffic_ABCD", "Traffic_EDDF"}));
    QCOMPARE(marks(list), (std::vector<char>{1, 1}));
    QCOMPARE(list.current(), 0);
    QVERIFY(dialog.isVisible());
    QVERIFY(ui.messages.empty());
}

void TrafficbglTest::delete_and_ok_without_entries() {
    SceneryFolder folder({"Traffic_EDDF.bgl"});
    test_support::ScriptedInteraction ui;
    Trafficbgl dialog(folder.world, ui);
    dialog.show();
    // With no current entry, Delete must leave the one file in place.
    dialog.liste_bgl().set_current(-1);  // no current entry: Delete does nothing
    click(dialog, "loeschen");
    QCOMPARE(folder.files(), (Files{{"Traffic_EDDF.bgl", "Traffic_EDDF.bgl"}}));

    // Airport.bgl is not a traffic file, so the list is empty and nothing is current (-1); Delete
    // and Ok must then work on nothing without a message and still close.
    SceneryFolder empty({"Airport.bgl"});
    Trafficbgl empty_dialog(empty.world, ui);
    empty_dialog.show();
    QCOMPARE(empty_dialog.liste_bgl().count(), 0);
    QCOMPARE(empty_dialog.liste_bgl().current(), -1);
    click(empty_dialog, "loeschen");
    click(empty_dialog, "Command1");
    QVERIFY(!empty_dialog.isVisible());
    QCOMPARE(empty.files(), (Files{{"Airport.bgl", "Airport.bgl"}}));
    QVERIFY(ui.messages.empty());
}

// With both forms present, deactivating the inactive entry deleted that file and then failed
// to rename it, losing it.
void TrafficbglTest::both_forms_of_one_name_are_kept_and_reported() {
    // Both files give the shown name Traffic_X, one checked and one not. Even with no mark
    // changed, Ok renames neither, gives one message naming both files, and closes.
    SceneryFolder folder({"Traffic_X.bgl", "Traffic_X.bgl.bak"});
    const Files before = folder.files();
    test_support::ScriptedInteraction ui;
    Trafficbgl dialog(folder.world, ui);
    dialog.show();
    QCOMPARE(shown(dialog.liste_bgl()), (std::vector<std::string>{"Traffic_X", "Traffic_X"}));
    click(dialog, "Command1");
    QCOMPARE(folder.files(), before);
    QCOMPARE(ui.messages.size(), size_t{1});
    QCOMPARE(ui.messages[0].text, std::string("Traffic_X.bgl and Traffic_X.bgl.bak are forms of "
                                              "one traffic file; none of them was switched."));
    QVERIFY(!dialog.isVisible());
}

void TrafficbglTest::failed_rename_is_reported_and_the_rest_applied() {
    // Traffic_B.bgl.bak is removed after the list was read, so only its rename fails; Traffic_A
    // and Traffic_C are still switched on, and the failure gives one message titled "Break".
    SceneryFolder folder({"Traffic_A.bgl.bak", "Traffic_B.bgl.bak", "Traffic_C.bgl.bak"});
    test_support::ScriptedInteraction ui;
    Trafficbgl dialog(folder.world, ui);
    dialog.show();
    for (int row = 0; row < 3; ++row) click_mark(dialog.liste_bgl(), row, true);
    QVERIFY(platform::remove_file(folder.world + "Traffic_B.bgl.bak"));  // gone since listing
    click(dialog, "Command1");
    QCOMPARE(folder.files(), (Files{{"Traffic_A.bgl", "Traffic_A.bgl.bak"},
                                    {"Traffic_C.bgl", "Traffic_C.bgl.bak"}}));
    QCOMPARE(ui.messages.size(), size_t{1});
    QCOMPARE(ui.messages[0].title, std::string("Break"));
    QCOMPARE(ui.messages[0].text,
             std::string("Traffic_B.bgl.bak could not be renamed to Traffic_B.bgl."));
}

void TrafficbglTest::more_names_than_slots_are_left_out_and_said() {
    SceneryFolder folder({});
    // Five-digit numbers 10000 to 11002 make 1003 files; 1001 are listed and the message counts
    // the other 1003 - 1001 = 2.
    for (int i = 0; i < 1003; ++i) folder.add("Traffic_" + std::to_string(10000 + i) + ".bgl");
    test_support::ScriptedInteraction ui;
    Trafficbgl dialog(folder.world, ui);
    QCOMPARE(dialog.liste_bgl().count(), 1001);
    QCOMPARE(ui.messages.size(), size_t{1});
    QCOMPARE(ui.messages[0].text,
             std::string("Only the first 1001 traffic files are listed; 2 more are not shown."));
}

void TrafficbglTest::escape_does_not_close() {
    SceneryFolder folder({"Traffic_EDDF.bgl"});
    test_support::ScriptedInteraction ui;
    Trafficbgl dialog(folder.world, ui);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Escape must not close the dialog, and a direct close() request is refused, returning false
    // with the dialog still shown.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
}

void TrafficbglTest::opened_from_main_window_and_closed_by_ok() {
    SceneryFolder folder({"Traffic_EDDF.bgl"});
    test_support::ScriptedInteraction ui;
    generator::ProgramContext context(generator::fs2004_edition(), ui);
    context.program_folder = folder.dir.path();
    context.simulator_folder = folder.dir.path();
    generator::Startseite window(context);
    window.show();
    bool seen_open = false;
    // The main window's Command1 click does not return until the dialog closes, so checks on the
    // open dialog run from a zero-delay timer inside its event loop; seen_open then proves they
    // ran.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<Trafficbgl*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->parentWidget(), &window);
        QVERIFY(context.switch_open);
        // While the dialog is open the main window is disabled and context.switch_open is set;
        // after Ok both are reset and no modal widget remains.
        QVERIFY(!window.isEnabled());
        QVERIFY(dialog->isEnabled());
        QCOMPARE(shown(dialog->liste_bgl()), (std::vector<std::string>{"Traffic_EDDF"}));
        click_mark(dialog->liste_bgl(), 0, false);
        seen_open = true;
        click(*dialog, "Command1");
    });
    QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(seen_open);
    QVERIFY(!context.switch_open);
    QVERIFY(window.isEnabled());
    QVERIFY(window.isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Unchecking the one entry and pressing Ok renamed Traffic_EDDF.bgl to its .bak form.
    QCOMPARE(folder.files(), (Files{{"Traffic_EDDF.bgl.bak", "Traffic_EDDF.bgl"}}));
}

// Show is there for the entries this program generated (a day file in the program folder), and
// opens the day in a window that takes input while the modal dialog is open.
void TrafficbglTest::show_opens_the_day_of_a_generated_entry() {
    SceneryFolder folder({"Traffic_EDDF.bgl.bak", "Traffic_LFPG.bgl", "Traffic_Other.bgl"});
    TempDir program{"runvale-days"};
    generator::TrafficDay day = eddf_day();
    // The stamp is taken from the switched-off .bak file, which is the file the EDDF entry lists.
    day.traffic_stamp =
        generator::traffic_file_stamp(folder.world + "Traffic_EDDF.bgl.bak").value_or("");
    QVERIFY(generator::write_day_file(program.path() + "Traffic_EDDF.day", day));
    // LFPG has a day file whose content cannot be read as a day, and Other has none.
    program.write("Traffic_LFPG.day", "damaged");

    test_support::ScriptedInteraction ui;
    Trafficbgl dialog(folder.world, ui);
    dialog.set_day_folder(program.path());
    // Application modality blocks other windows, so the day window must still take input while it
    // is open.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    auto* show = dialog.findChild<QPushButton*>("show_day");
    CheckList& list =
        dialog.liste_bgl();  // Traffic_EDDF (switched off), Traffic_LFPG, Traffic_Other
    QCOMPARE(list.current(), 0);
    QVERIFY(show->isEnabled());
    // Traffic_Other has no day file: Show is disabled, and clicking it opens no window.
    list.set_current(2);
    QVERIFY(!show->isEnabled());
    click(dialog, "show_day");
    QVERIFY(dialog.day_window() == nullptr);

    // A day file exists for LFPG, so Show is enabled, but reading it fails; the one message names
    // the file and no window opens.
    list.set_current(1);
    QVERIFY(show->isEnabled());
    click(dialog, "show_day");
    QCOMPARE(ui.messages.size(), size_t{1});
    QVERIFY(ui.messages[0].text.find("Traffic_LFPG.day") != std::string::npos);
    QVERIFY(dialog.day_window() == nullptr);

    // The EDDF entry, though switched off, opens its day, and what the window holds equals the day
    // that was written.
    list.set_current(0);
    click(dialog, "show_day");
    QVERIFY(dialog.day_window() != nullptr);
    QVERIFY(dialog.day_window()->isVisible());
    QCOMPARE(dialog.day_window()->day(), day);
    // A window of the modal dialog's own is not blocked by it.
    QCOMPARE(dialog.day_window()->parentWidget(), &dialog);
    QVERIFY(dialog.isVisible());

    // Deleting the entry deletes its day; another entry's day stays.
    click(dialog, "loeschen");
    // Delete on the EDDF entry, still current, removes Traffic_EDDF.day as well, while
    // Traffic_LFPG.day remains.
    QVERIFY(!platform::path_exists(program.path() + "Traffic_EDDF.day"));
    QVERIFY(platform::path_exists(program.path() + "Traffic_LFPG.day"));
}

// A generation ended between installing its traffic file and writing its day left the earlier
// day beside the new file, and Show showed that day for it.
void TrafficbglTest::show_never_shows_a_day_of_another_traffic_file() {
    // stamp_of is the content of a separate file whose stamp is stored in the day; known tells
    // whether Show should find that day.
    const struct Case {
        const char* name;
        const char* stamp_of;  // the file content the day was made for; null: no stamp
        bool switched_off;     // the entry was switched off after its day was written
        bool known;
    } cases[] = {
        {"made for the installed file", "new traffic", false, true},
        {"made for it, then switched off", "new traffic", true, true},
        {"made for an earlier file of that name", "old traffic", false, false},
        {"without a stamp", nullptr, false, false},
    };
    // Every case starts from a fresh scenery folder, day folder and dialog.
    for (const Case& c : cases) {
        SceneryFolder folder({"Traffic_EDDF.bgl"});
        // The installed file's content is replaced with "new traffic", so a day stamped from a
        // file with that content matches it and one stamped from "old traffic" does not.
        platform::write_file(folder.world + "Traffic_EDDF.bgl", "new traffic");
        TempDir program{"runvale-days"};
        generator::TrafficDay day = eddf_day();
        if (c.stamp_of != nullptr) {
            program.write("made-for.bgl", c.stamp_of);
            day.traffic_stamp = *generator::traffic_file_stamp(program.path() + "made-for.bgl");
        }
        QVERIFY(generator::write_day_file(program.path() + "Traffic_EDDF.day", day));
        // Renaming to .bak keeps the content, so a day made for the file stays known after it is
        // switched off.
        if (c.switched_off) {
            QVERIFY(platform::rename_file(folder.world + "Traffic_EDDF.bgl",
                                          folder.world + "Traffic_EDDF.bgl.bak"));
        }

        test_support::ScriptedInteraction ui;
        Trafficbgl dialog(folder.world, ui);
        dialog.set_day_folder(program.path());
        dialog.show();
        auto* show = dialog.findChild<QPushButton*>("show_day");
        QVERIFY2(show->isEnabled() == c.known, c.name);
        // The tooltip says the day is not known exactly in the cases where Show is disabled.
        QVERIFY2((show->toolTip() == "The day of this traffic file is not known") == !c.known,
                 c.name);
        // show_clicked is called directly, past the disabled button, so a day that does not belong
        // to the file must be refused by the dialog itself, without a window or a message.
        dialog.show_clicked();
        QVERIFY2((dialog.day_window() != nullptr) == c.known, c.name);
        QVERIFY2(ui.messages.empty(), c.name);
    }
}

// QTEST_MAIN creates the application object and runs every private slot in declaration order.
QTEST_MAIN(TrafficbglTest)
#include "trafficbgl_test.moc"
