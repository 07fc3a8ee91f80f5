#include "generator/windows/traffic_day_window.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "generator/windows/day_picture.h"
#include "platform/qt/qt_interaction.h"

namespace generator {

using platform::from_local;
using platform::to_local;

// Paints the picture scaled into its own area, keeping the picture's proportions.
class TrafficDayWindow::View : public QWidget {
  public:
    explicit View(TrafficDayWindow& owner) : QWidget(&owner), owner_(owner) {
        setObjectName("day_picture");
        setMinimumSize(kDayPictureSize / 2);
    }
    QSize sizeHint() const override { return kDayPictureSize; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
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

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note_, 1);
    buttons->addWidget(save_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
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
    note_->clear();
    view_->update();
    if (!isVisible()) {
        // Fits on the screen, also with a large scale factor.
        QSize size = sizeHint();
        const QScreen* shown_on = screen();
        if (shown_on != nullptr)
            size = size.boundedTo(shown_on->availableGeometry().size() * 9 / 10);
        resize(size);
        if (shown_on != nullptr) place_beside_owner(shown_on->availableGeometry());
        QWidget* active = QApplication::activeWindow();
        focus_back_to_ = active != this ? active : nullptr;
        show();
        // Past this time an activation is the user's own.
        QTimer::singleShot(1000, this, [this] { focus_back_to_ = nullptr; });
    }
}

void TrafficDayWindow::place_beside_owner(const QRect& screen_area) {
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (owner == nullptr || !owner->isVisible()) return;
    // Beside the owner where the screen has room, so that neither hides the other.
    const QRect beside = owner->frameGeometry();
    const int gap = 8;
    const int top = std::clamp(beside.top(), screen_area.top(),
                               std::max(screen_area.top(), screen_area.bottom() - height()));
    if (beside.right() + gap + width() <= screen_area.right()) {
        move(beside.right() + gap, top);
    } else if (beside.left() - gap - width() >= screen_area.left()) {
        move(beside.left() - gap - width(), top);
    }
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
