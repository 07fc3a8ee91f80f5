/*
 * Lays out the frameless, application-modal progress dialog in dialog units, with the setters the
 * queued run reports call and its placement over the main window.
 */
#include "builder/ui/progress_dialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "builder/ui/dialog_units.h"

namespace quarnel {

ProgressDialog::ProgressDialog() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("progress_dialog"));
    setFont(DialogFont());
    // Application modality blocks input to every other window while the dialog shows, which keeps
    // a second run from being started.
    setWindowModality(Qt::ApplicationModal);
    const DialogUnits units(font());
    setFixedSize(units.size(160, 49));

    // Without a caption the dialog draws its own raised border.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The frame takes the whole fixed size, so it has to follow setFixedSize; the children made
    // later sit on top of it.
    frame->setGeometry(rect());

    status_ = new QLabel(QStringLiteral("Progress..."), this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    status_->setGeometry(units.rect(1, 6, 156, 12));

    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("progress"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setGeometry(units.rect(7, 19, 144, 11));

    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    // Without auto-default, Enter does not press Cancel.
    cancel_->setAutoDefault(false);
    cancel_->setGeometry(units.rect(54, 34, 52, 12));
}

void ProgressDialog::SetStatus(const QString& text) {
    status_->setText(text);
}

void ProgressDialog::SetProgress(int position) {
    bar_->setValue(position);
}

void ProgressDialog::PlaceOver(const QWidget& window) {
    const QPoint centre = window.frameGeometry().center();
    move(centre.x() - width() / 2, centre.y() - height() / 2 - 8);
}

}  // namespace quarnel
