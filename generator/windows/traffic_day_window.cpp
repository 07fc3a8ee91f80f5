#include "generator/windows/traffic_day_window.h"

#include <QApplication>
#include <QCloseEvent>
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
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "generator/traffic/left_out.h"
#include "generator/windows/day_picture.h"
#include "generator/windows/window_place.h"
#include "platform/qt/qt_interaction.h"

namespace generator {

using platform::from_local;
using platform::to_local;

// Paints the chart scaled into its own area, keeping the chart's proportions.
class TrafficDayWindow::View : public QWidget {
  public:
    explicit View(TrafficDayWindow& owner) : QWidget(&owner), owner_(owner) {
        setObjectName("day_picture");
        setMinimumSize(kDayChartSize / 4);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    QSize sizeHint() const override { return kDayChartSize; }
    // As high as the chart is at this width: the height beyond goes to the lists.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        return width * kDayChartSize.height() / kDayChartSize.width();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        const qreal scale = std::min(width() / qreal(kDayChartSize.width()),
                                     height() / qreal(kDayChartSize.height()));
        painter.translate((width() - kDayChartSize.width() * scale) / 2,
                          (height() - kDayChartSize.height() * scale) / 2);
        painter.scale(scale, scale);
        paint_day_chart(painter, owner_.day_, owner_.figures_);
    }

  private:
    TrafficDayWindow& owner_;
};

namespace {

constexpr int kTableRows = 10;

// A list of names with a count or value each: the name column takes the room, so names are
// whole where the window is wide enough (each also its tool tip); every row is there, scrolled.
class DayTable : public QTreeWidget {
  public:
    DayTable(QWidget* parent, const char* name) : QTreeWidget(parent) {
        setObjectName(name);
        setColumnCount(2);
        setRootIsDecorated(false);
        setUniformRowHeights(true);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setTextElideMode(Qt::ElideRight);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        header()->setStretchLastSection(false);
        header()->setSectionResizeMode(0, QHeaderView::Stretch);
        header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        header()->setSectionsMovable(false);
        header()->setMinimumSectionSize(fontMetrics().horizontalAdvance("MM"));
        setMinimumHeight(fontMetrics().height() * 5);
    }
    QSize sizeHint() const override {
        return {QTreeWidget::sizeHint().width(),
                header()->sizeHint().height() + (fontMetrics().height() + 4) * kTableRows + 4};
    }
};

// The title names the values too, so that the value column is as wide as its values.
void fill(QTreeWidget& table, const QString& title,
          const std::vector<std::pair<QString, QString>>& rows) {
    table.clear();
    table.setHeaderLabels({title, QString()});
    table.headerItem()->setToolTip(0, title);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const auto& [name, value] : rows) {
        auto* item = new QTreeWidgetItem({name, value});
        // Whole, also where the window is too narrow for the name or the value.
        item->setToolTip(0, value.isEmpty() ? name : name + ": " + value);
        item->setToolTip(1, item->toolTip(0));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        items.push_back(item);
    }
    table.addTopLevelItems(items);
}

std::vector<std::pair<QString, QString>> counted_rows(const std::vector<DayCount>& counts) {
    std::vector<std::pair<QString, QString>> rows;
    rows.reserve(counts.size());
    for (const DayCount& count : counts) {
        rows.emplace_back(from_local(count.name), QString::number(count.count));
    }
    return rows;
}

}  // namespace

TrafficDayWindow::TrafficDayWindow(QWidget* owner) : QWidget(owner, Qt::Window), owner_(owner) {
    setObjectName("traffic_day");
    setWindowTitle("Traffic day");
    // Appears beside the window the user works in and leaves the focus there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    view_ = new View(*this);
    partners_ = new DayTable(this, "day_partners");
    aircraft_ = new DayTable(this, "day_aircraft");
    totals_ = new DayTable(this, "day_totals");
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

    auto* tables = new QHBoxLayout;
    tables->addWidget(partners_, 2);
    tables->addWidget(aircraft_, 4);
    tables->addWidget(totals_, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note_, 1);
    buttons->addWidget(save_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addLayout(tables, 1);
    layout->addWidget(left_out_part_);
    layout->addLayout(buttons);

    connect(save_, &QPushButton::clicked, this, [this] { save_picture(); });
    connect(close_, &QPushButton::clicked, this, [this] { close(); });
    choose_file = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, "Save picture", suggested,
                                            "PNG pictures (*.png)");
    };
}

void TrafficDayWindow::set_day(TrafficDay day) {
    day_ = std::move(day);
    figures_ = day_figures(day_);
    setWindowTitle("Traffic day - " + from_local(day_.main_airport));
    note_->clear();
    fill_left_out();
    fill(*partners_, QString("Partner airports (%1), flights").arg(figures_.partners.size()),
         counted_rows(figures_.partners));
    fill(*aircraft_, QString("Aircraft types (%1), plans").arg(figures_.aircraft_types.size()),
         counted_rows(figures_.aircraft_types));
    fill(*totals_, "Totals", day_totals(day_, figures_));
    view_->update();
}

void TrafficDayWindow::fill_left_out() {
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
    const int all = plans + static_cast<int>(day_.plans.size());
    QString note = QString::number(plans) + " of " + QString::number(all) +
                   (all == 1 ? " flight plan" : " flight plans") + " left out.";
    const std::vector<std::string> without = day_partners_without_flight(day_);
    // A long list of names stays in the table, where it scrolls.
    constexpr size_t kNamedInNote = 12;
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
    if (isMinimized()) {
        showNormal();
    } else {
        if (!isVisible()) place();
        show();
    }
    raise();
    activateWindow();
    focus_back_to_ = nullptr;
    left_out_->setFocus(Qt::OtherFocusReason);
    if (left_out_->currentRow() < 0) left_out_->setCurrentCell(0, 0);
    return true;
}

void TrafficDayWindow::show_day(TrafficDay day) {
    set_day(std::move(day));
    if (isVisible()) return;
    place();
    QWidget* active = QApplication::activeWindow();
    focus_back_to_ = active != this ? active : nullptr;
    show();
    // Past this time an activation is the user's own.
    QTimer::singleShot(1000, this, [this] { focus_back_to_ = nullptr; });
}

void TrafficDayWindow::show_day_over(QWidget& dialog, TrafficDay day) {
    set_day(std::move(day));
    move_to(&dialog);
    // Open already, it stays where the user has it unless it would hide the dialog.
    if (!isVisible() || frameGeometry().intersects(dialog.frameGeometry())) place();
    focus_back_to_ = nullptr;
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    show();
    raise();
    activateWindow();
    setAttribute(Qt::WA_ShowWithoutActivating, true);
}

void TrafficDayWindow::return_to_owner() {
    if (owner_ != nullptr) move_to(owner_);
}

void TrafficDayWindow::move_to(QWidget* parent) {
    if (parentWidget() == parent) return;
    const bool shown = isVisible();
    const QRect at = geometry();
    setParent(parent, windowFlags());
    // Disabled with the owner while the dialog is open; over the dialog it takes input.
    if (parent->isEnabled()) setEnabled(true);
    setGeometry(at);
    if (shown) show();
}

void TrafficDayWindow::place() {
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (owner_ != nullptr) owner = owner_->window();
    const QScreen* shown_on = owner != nullptr && owner->isVisible() ? owner->screen() : screen();
    if (shown_on == nullptr) return;
    const QRect area = shown_on->availableGeometry();
    if (owner == nullptr || !owner->isVisible()) {
        QRect alone(QPoint(), sizeHint().boundedTo(area.size() * 9 / 10));
        alone.moveCenter(area.center());
        setGeometry(alone);
        return;
    }
    // The window system frames this window as it framed the owner. A frame it reports that
    // does not hold the window (seen with a scale factor) counts as none.
    const QRect inner = owner->geometry();
    QRect outer = owner->frameGeometry();
    if (!outer.contains(inner)) outer = inner;
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QSize frame_size(frame.left() + frame.right(), frame.top() + frame.bottom());
    Placing placing;
    placing.screen = area;
    placing.owner = outer;
    placing.keep_in_view = keep_in_view ? keep_in_view() : std::vector<QRect>{outer};
    placing.wanted = sizeHint() + frame_size;
    placing.smallest = minimumSizeHint().expandedTo(minimumSize()) + frame_size;
    setGeometry(place_beside(placing).marginsRemoved(frame));
}

bool TrafficDayWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
            if (focus_back_to_) {
                QWidget* back = focus_back_to_;
                focus_back_to_ = nullptr;
                back->activateWindow();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            focus_back_to_ = nullptr;
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void TrafficDayWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Closed by the user: the window it belongs to (the main window, or the dialog it was
    // shown over) has the focus again, once the window system has taken it from this one.
    if (!isActiveWindow() || parentWidget() == nullptr) return;
    QPointer<QWidget> back = parentWidget()->window();
    QTimer::singleShot(0, back, [back] {
        if (back && back->isVisible() && back->isEnabled()) back->activateWindow();
    });
}

void TrafficDayWindow::save_picture() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    std::string stem = day_.traffic_file;
    if (stem.size() > 4) stem.resize(stem.size() - 4);
    QString path = choose_file ? choose_file(folder + "/" + from_local(stem) + ".png") : QString();
    if (path.isEmpty()) return;
    if (!path.endsWith(".png", Qt::CaseInsensitive)) path += ".png";
    const platform::Done written = write_day_picture(day_, to_local(path));
    note_->setText(written ? "Saved " + path : from_local(written.message()));
}

}  // namespace generator
