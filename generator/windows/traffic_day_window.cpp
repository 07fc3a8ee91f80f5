/*
 * Builds and runs the window that shows one generated traffic day: a picture painted to scale, a
 * note line, Save and Close buttons, and a "Left out" group that appears only when plans were left
 * out. show_day() stores the day with its figures and refills the table. On the first showing it
 * also sizes the window to the screen and places it beside its owner. Because the window opens
 * without activation, event() hands an activation that arrives in its first second back to the
 * window that was active, unless the user clicks or types here first. show_left_out() turns that
 * hand-back off, since there the activation is wanted.
 */
#include "generator/windows/traffic_day_window.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "generator/traffic/left_out.h"
#include "generator/windows/day_picture.h"
#include "platform/qt/qt_interaction.h"

namespace generator {

using platform::from_local;
using platform::to_local;

// Paints the picture scaled into its own area, keeping the picture's proportions.
class TrafficDayWindow::View : public QWidget {
  public:
    // The picture can shrink to half its natural size before the layout stops making the window
    // smaller.
    explicit View(TrafficDayWindow& owner) : QWidget(&owner), owner_(owner) {
        setObjectName("day_picture");
        setMinimumSize(kDayPictureSize / 2);
    }
    QSize sizeHint() const override { return kDayPictureSize; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        // The smaller of the two ratios makes the whole picture fit, and the spare room in the
        // other direction is split evenly as margins. For a widget twice the picture's width and
        // of equal height, the scale is 1 and the picture starts half a picture-width from the
        // left.
        const qreal scale = std::min(width() / qreal(kDayPictureSize.width()),
                                     height() / qreal(kDayPictureSize.height()));
        painter.translate((width() - kDayPictureSize.width() * scale) / 2,
                          (height() - kDayPictureSize.height() * scale) / 2);
        painter.scale(scale, scale);
        paint_traffic_day(painter, owner_.day_, owner_.figures_);
    }

  private:
    TrafficDayWindow& owner_;
};

// Qt::Window makes it a top-level window of its own, while the owner remains its parent.
TrafficDayWindow::TrafficDayWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("traffic_day");
    setWindowTitle("Traffic day");
    // Appears beside the window the user works in and leaves the focus there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    view_ = new View(*this);
    note_ = new QLabel(this);
    note_->setObjectName("day_note");
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    save_ = new QPushButton(QString::fromUtf8("Save picture\u2026"), this);
    save_->setObjectName("save_picture");
    close_ = new QPushButton("Close", this);
    close_->setObjectName("close_day");
    for (QPushButton* button : {save_, close_}) button->setAutoDefault(false);

    auto* left_out_box = new QGroupBox("&Left out", this);
    left_out_part_ = left_out_box;
    left_out_part_->setObjectName("left_out_part");
    left_out_note_ = new QLabel(left_out_part_);
    left_out_note_->setObjectName("left_out_note");
    left_out_note_->setWordWrap(true);
    left_out_note_->setTextFormat(Qt::PlainText);
    left_out_note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    left_out_ = new QTableWidget(0, 4, left_out_part_);
    left_out_->setObjectName("left_out");
    left_out_->setHorizontalHeaderLabels({"Partner", "Aircraft", "Plans", "Reason"});
    left_out_->verticalHeader()->hide();
    left_out_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    left_out_->setSelectionBehavior(QAbstractItemView::SelectRows);
    left_out_->setWordWrap(false);
    // Every column as wide as its text, so that every reason reads whole; where the window is
    // narrower the table scrolls sideways.
    left_out_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    left_out_->horizontalHeader()->setStretchLastSection(false);
    // A few rows at a time; the rest scroll.
    left_out_->verticalHeader()->setDefaultSectionSize(left_out_->fontMetrics().height() + 6);
    left_out_->setMaximumHeight(left_out_->fontMetrics().height() * 9);
    auto* left_out_layout = new QVBoxLayout(left_out_part_);
    left_out_layout->addWidget(left_out_note_);
    left_out_layout->addWidget(left_out_);
    // The group's access key takes the focus to the table.
    left_out_box->setFocusProxy(left_out_);
    left_out_part_->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note_, 1);
    buttons->addWidget(save_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(left_out_part_);
    layout->addLayout(buttons);

    connect(save_, &QPushButton::clicked, this, [this] { save_picture(); });
    connect(close_, &QPushButton::clicked, this, [this] { close(); });
    choose_file = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, "Save picture", suggested,
                                            "PNG pictures (*.png)");
    };
}

void TrafficDayWindow::show_day(TrafficDay day) {
    day_ = std::move(day);
    figures_ = day_figures(day_);
    setWindowTitle("Traffic day - " + from_local(day_.main_airport));
    // The note holds the outcome of a save, which belonged to the previous day.
    note_->clear();
    fill_left_out();
    view_->update();
    // Size and place are set only when the window appears; a window that is already visible keeps
    // its size and place and only repaints.
    if (!isVisible()) {
        // Fits on the screen, also with a large scale factor.
        QSize size = sizeHint();
        const QScreen* shown_on = screen();
        if (shown_on != nullptr)
            size = size.boundedTo(shown_on->availableGeometry().size() * 9 / 10);
        resize(size);
        if (shown_on != nullptr) place_beside_owner(shown_on->availableGeometry());
        QWidget* active = QApplication::activeWindow();
        // The window active now gets the focus back if this one is activated anyway; this window
        // itself is never recorded.
        focus_back_to_ = active != this ? active : nullptr;
        show();
        // Past this time an activation is the user's own.
        QTimer::singleShot(1000, this, [this] { focus_back_to_ = nullptr; });
    }
}

void TrafficDayWindow::fill_left_out() {
    // Emptied first, so a day without left-out plans keeps no rows from the day before.
    left_out_->setRowCount(0);
    left_out_part_->setVisible(!day_.left_out.empty());
    if (day_.left_out.empty()) return;
    int plans = 0;
    left_out_->setRowCount(static_cast<int>(day_.left_out.size()));
    for (int row = 0; row < left_out_->rowCount(); ++row) {
        const LeftOutRow& left = day_.left_out[static_cast<size_t>(row)];
        plans += left.plans;
        const QString cells[] = {from_local(left.partner), from_local(left.aircraft),
                                 QString::number(left.plans), from_local(left.reason)};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            left_out_->setItem(row, column, item);
        }
    }
    // The note counts plans, not rows: rows with 2 and 3 plans beside 10 kept plans read "5 of 15
    // flight plans left out."
    const int all = plans + static_cast<int>(day_.plans.size());
    QString note = QString::number(plans) + " of " + QString::number(all) +
                   (all == 1 ? " flight plan" : " flight plans") + " left out.";
    const std::vector<std::string> without = day_partners_without_flight(day_);
    // A long list of names stays in the table, where it scrolls.
    constexpr size_t kNamedInNote = 12;
    // More than twelve names become a count, as in "No flight at all to 13 partners, each named in
    // the table."; twelve or fewer are listed, separated by commas.
    if (without.size() > kNamedInNote) {
        note += " No flight at all to " + QString::number(without.size()) +
                " partners, each named in the table.";
    } else if (!without.empty()) {
        note += " No flight at all to ";
        for (size_t i = 0; i < without.size(); ++i)
            note += (i == 0 ? "" : ", ") + from_local(without[i]);
        note += ".";
    }
    left_out_note_->setText(note);
}

bool TrafficDayWindow::show_left_out() {
    if (day_.left_out.empty()) return false;
    // showNormal() brings a minimised window back to its normal state before it is raised.
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
    // This activation is wanted, so event() must not pass it back.
    focus_back_to_ = nullptr;
    left_out_->setFocus(Qt::OtherFocusReason);
    // With no current row, the first cell becomes current so that the focus shows on a row.
    if (left_out_->currentRow() < 0) left_out_->setCurrentCell(0, 0);
    return true;
}

void TrafficDayWindow::place_beside_owner(const QRect& screen_area) {
    // The owner's top-level window, so that an owner nested inside another widget still gives the
    // main window's frame.
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (owner == nullptr || !owner->isVisible()) return;
    // Beside the owner where the screen has room, so that neither hides the other.
    const QRect beside = owner->frameGeometry();
    const int gap = 8;
    // The owner's top, limited so that this window's bottom stays on the screen; the inner max
    // keeps the range valid when the window is taller than the area.
    const int top = std::clamp(beside.top(), screen_area.top(),
                               std::max(screen_area.top(), screen_area.bottom() - height()));
    // The right side of the owner is tried first, then the left; with room on neither side, the
    // window stays where the window system put it. With the owner's right edge at 900, a width of
    // 400 and the screen's right edge at 1919, 908 + 400 fits, so the window moves to x 908.
    if (beside.right() + gap + width() <= screen_area.right()) {
        move(beside.right() + gap, top);
    } else if (beside.left() - gap - width() >= screen_area.left()) {
        move(beside.left() - gap - width(), top);
    }
}

bool TrafficDayWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
            // Cleared before the other window is activated, so the hand-back happens only once.
            if (focus_back_to_) {
                QWidget* back = focus_back_to_;
                focus_back_to_ = nullptr;
                back->activateWindow();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            // A click or key press here is the user turning to this window, so later activations
            // stay with it.
            focus_back_to_ = nullptr;
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void TrafficDayWindow::save_picture() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The suggested name drops the last four characters of the traffic file's name when that name
    // is longer than four, then ends in .png inside the pictures folder.
    std::string stem = day_.traffic_file;
    if (stem.size() > 4) stem.resize(stem.size() - 4);
    QString path = choose_file ? choose_file(folder + "/" + from_local(stem) + ".png") : QString();
    // An empty answer, or no choose_file at all, ends here and leaves the note unchanged.
    if (path.isEmpty()) return;
    // A name typed without the ending gets it; "day.PNG" stays as it is.
    if (!path.endsWith(".png", Qt::CaseInsensitive)) path += ".png";
    const platform::Done written = write_day_picture(day_, to_local(path));
    // Either outcome replaces the note, including the message of a failed write.
    note_->setText(written ? "Saved " + path : from_local(written.message()));
}

}  // namespace generator
