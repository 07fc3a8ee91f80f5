/*
 * The Traffic Switch dialog lists the traffic files of one folder in a check list and keeps
 * bgl_files_ at the same positions as the list's rows, so every action reads the current row back
 * into that vector. Ok hands the check marks to apply_traffic_marks. Delete removes one entry's
 * files and its day file, then lists the folder again. Show opens the current entry's day file
 * from day_folder_ in a TrafficDayWindow. update_show runs again whenever the current row, the
 * listing or the day folder changes, and problems from switching or deleting come back as one
 * warning.
 */
#include "generator/windows/trafficbgl.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QScreen>
#include <string_view>

#include "generator/catalogue/traffic_switch.h"
#include "generator/editions/texts.h"
#include "generator/traffic/day_file.h"
#include "generator/windows/check_list.h"
#include "generator/windows/traffic_day_window.h"
#include "generator/windows/twips.h"
#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/qt/qt_interaction.h"

namespace generator {

namespace {

constexpr std::string_view kTitle = kBreakTitle;
constexpr const char* kShowTip = "Shows the day of traffic this program generated for the entry";
constexpr const char* kDayNotKnownTip = "The day of this traffic file is not known";

std::string describe(const TrafficProblem& problem) {
    const auto& files = problem.files;
    switch (problem.kind) {
        case TrafficProblemKind::NotRenamed:
            return files.at(0) + " could not be renamed to " + files.at(1) + ".";
        case TrafficProblemKind::NotDeleted:
            return files.at(0) + " could not be deleted.";
        case TrafficProblemKind::BothForms: {
            std::string names;
            // The names are joined as a list: {a, b, c} gives "a, b and c", two names give "a and
            // b", and one gives just that name.
            for (std::size_t i = 0; i < files.size(); ++i)
                names += (i == 0 ? "" : i + 1 == files.size() ? " and " : ", ") + files[i];
            return names + " are forms of one traffic file; none of them was switched.";
        }
    }
    // Reached only for a kind outside the three cases, which yields an empty line.
    return {};
}

void report(platform::UserInteraction& ui, const std::vector<TrafficProblem>& problems) {
    // Nothing is shown when the step went through; otherwise each problem gets its own line in a
    // single warning.
    if (problems.empty()) return;
    std::string text;
    for (const auto& problem : problems) text += (text.empty() ? "" : "\n") + describe(problem);
    ui.message(kTitle, text, platform::MessageIcon::Warning);
}

}  // namespace

Trafficbgl::Trafficbgl(std::string world_scenery_folder, platform::UserInteraction& ui,
                       QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      folder_(std::move(world_scenery_folder)),
      ui_(ui) {
    setObjectName("trafficbgl");
    setWindowTitle("Traffic Switch");
    // The owner's font, as the owner's controls have it.
    setAttribute(Qt::WA_WindowPropagation);
    // 4785 by 3630 twips become (4785 + 7) / 15 = 319 by (3630 + 7) / 15 = 242 pixels.
    setFixedSize(twips_size(4785, 3630));

    liste_bgl_ = new CheckList(this);
    liste_bgl_->set_entry_text(EntryText::FileNames);
    liste_bgl_->setObjectName("Liste_bgl");
    place(liste_bgl_, {240, 240, 4335, 2535});
    loeschen_ = new QPushButton("&Delete", this);
    loeschen_->setObjectName("loeschen");
    place(loeschen_, {240, 3000, 855, 375});
    command1_ = new QPushButton("&Ok", this);
    command1_->setObjectName("Command1");
    place(command1_, {3000, 3000, 1575, 375});
    show_day_ = new QPushButton("&Show", this);
    show_day_->setObjectName("show_day");
    show_day_->setToolTip(kShowTip);
    place(show_day_, {1320, 3000, 855, 375});
    show_day_->setEnabled(false);
    // With auto-default off, no button takes Enter as the default one; Enter is left to the
    // handler installed below.
    for (QPushButton* button : {loeschen_, show_day_, command1_}) button->setAutoDefault(false);
    // Tab goes Delete, Show, Ok, the buttons' order from left to right (240, 1320, 3000 twips).
    setTabOrder(loeschen_, show_day_);
    setTabOrder(show_day_, command1_);

    platform::press_focused_button_on_enter(this);
    connect(loeschen_, &QPushButton::clicked, this, [this] { delete_clicked(); });
    connect(command1_, &QPushButton::clicked, this, [this] { ok_clicked(); });
    connect(show_day_, &QPushButton::clicked, this, [this] { show_clicked(); });
    // Moving to another row checks again whether Show applies to it.
    connect(liste_bgl_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { update_show(); });
    // Comes last because it fills liste_bgl_ and updates show_day_, so both must exist by then.
    list_files();
}

void Trafficbgl::set_day_folder(std::string program_folder) {
    day_folder_ = std::move(program_folder);
    // The button's state depends on this folder, so it is checked again at once.
    update_show();
}

std::optional<std::string> Trafficbgl::current_day_file() const {
    const int row = liste_bgl_->current();
    // Nothing without a day folder, without a current row (-1 on an empty list), or for a row past
    // bgl_files_.
    if (day_folder_.empty() || row < 0 || static_cast<std::size_t>(row) >= bgl_files_.size())
        return std::nullopt;
    const TrafficEntry& entry = bgl_files_[static_cast<std::size_t>(row)];
    // The path comes from the entry's shown name, not its full file path, so the file found may
    // have been made for another traffic file; callers check that with day_belongs_to.
    std::string path = day_file_path_for_shown(day_folder_, entry.shown);
    if (!platform::is_regular_file(path)) return std::nullopt;
    return path;
}

void Trafficbgl::update_show() {
    const auto path = current_day_file();
    // A day file that is there but was made for another traffic file of this name is not
    // shown; the button says so quietly.
    bool known = false;
    if (path) {
        // A path means current_day_file found the current row inside bgl_files_.
        const TrafficEntry& entry = bgl_files_[static_cast<std::size_t>(liste_bgl_->current())];
        const platform::Result<TrafficDay> day = read_day_file(*path);
        // A damaged day file stays at hand: Show tells what is wrong with it.
        known = !day || day_belongs_to(day.value(), platform::join_path(folder_, entry.file));
    }
    // Enabled when the day file is there and either belongs to this entry or cannot be read at
    // all.
    show_day_->setEnabled(path && known);
    // The second tip appears only when a readable day file belongs to another traffic file.
    show_day_->setToolTip(!path || known ? kShowTip : kDayNotKnownTip);
}

void Trafficbgl::show_clicked() {
    const auto path = current_day_file();
    // The file can be gone since the button was enabled; the click then does nothing.
    if (!path) return;
    platform::Result<TrafficDay> read = read_day_file(*path);
    if (!read) {
        // An unreadable day file is reported with its reason, which is why update_show leaves Show
        // enabled for it.
        ui_.message(kTitle, read.message(), platform::MessageIcon::Warning);
        return;
    }
    const TrafficEntry& entry = bgl_files_[static_cast<std::size_t>(liste_bgl_->current())];
    if (!day_belongs_to(read.value(), platform::join_path(folder_, entry.file))) {
        // The day file was made for another traffic file, so the button is greyed and the click
        // ends.
        update_show();
        return;
    }
    // A window of the dialog's own, so that it takes input while the dialog is open.
    if (day_window_ == nullptr) day_window_ = new TrafficDayWindow(this);
    // The window is made once and reused; day_window_ is a QPointer, so it turns null when that
    // window is destroyed and the next Show makes another.
    day_window_->show_day(std::move(read).value());
}

void Trafficbgl::list_files() {
    TrafficListing listing = list_traffic_files(folder_);
    bgl_files_ = std::move(listing.bgl_files);
    TextList shown;
    std::vector<char> checked;
    // One mark per entry in row order, 1 for an active file.
    checked.reserve(bgl_files_.size());
    for (const auto& entry : bgl_files_) {
        shown.push_back(entry.shown);
        checked.push_back(entry.active ? 1 : 0);
    }
    liste_bgl_->set_entries(std::move(shown), std::move(checked));
    // The first row is current, or -1 when nothing is listed, which leaves Show and Delete nothing
    // to act on.
    liste_bgl_->set_current(bgl_files_.empty() ? -1 : 0);
    update_show();
    // not_listed counts the files beyond the kBglFileSlots that are listed; the user is told after
    // the list is filled.
    if (listing.not_listed > 0) {
        ui_.message(kTitle,
                    "Only the first " + std::to_string(kBglFileSlots) +
                        " traffic files are listed; " + std::to_string(listing.not_listed) +
                        " more are not shown.",
                    platform::MessageIcon::Information);
    }
}

void Trafficbgl::delete_clicked() {
    const int row = liste_bgl_->current();
    if (row < 0 || static_cast<std::size_t>(row) >= bgl_files_.size()) return;
    // Looked up before deleting, while the current row still names this entry; list_files below
    // changes the rows.
    const auto day_file = current_day_file();
    const auto problems = delete_traffic_entry(folder_, bgl_files_[static_cast<std::size_t>(row)]);
    // The day of a deleted traffic file goes with it, so that Show never shows it for another
    // file of that name.
    if (day_file && problems.empty()) platform::remove_file(*day_file);
    // The folder is listed again even when deleting failed, so the list shows what is left.
    list_files();
    report(ui_, problems);
}

void Trafficbgl::ok_clicked() {
    const auto& marks = liste_bgl_->checked();
    // Row order, so each mark matches bgl_files_ by position in apply_traffic_marks.
    const std::vector<bool> active(marks.begin(), marks.end());
    report(ui_, apply_traffic_marks(folder_, bgl_files_, active));
    // Closes after the report even when some files could not be switched.
    accept();
}

// QDialog::reject, which would close the dialog, is never called.
void Trafficbgl::reject() {}

void Trafficbgl::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred only at the first show, so later shows keep the place the user moved it to.
    if (!centred_) {
        centred_ = true;
        // When screen() is null, the dialog stays where Qt placed it.
        if (const QScreen* shown_on = screen())
            move(shown_on->availableGeometry().center() - rect().center());
    }
}

}  // namespace generator
