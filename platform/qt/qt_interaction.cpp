#include "platform/qt/qt_interaction.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace platform {

QString from_local(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string to_local(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void QtInteraction::message(std::string_view title, std::string_view text, MessageIcon icon) {
    QMessageBox box(owner_.data());
    box.setWindowTitle(from_local(title));
    box.setText(from_local(text));
    switch (icon) {
        case MessageIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

std::string QtInteraction::choose_folder(std::string_view prompt, std::string_view start_folder) {
    const QString folder = QFileDialog::getExistingDirectory(
        owner_.data(), from_local(prompt),
        QString::fromLocal8Bit(start_folder.data(), static_cast<qsizetype>(start_folder.size())));
    return folder.isEmpty() ? std::string() : folder.toLocal8Bit().toStdString();
}

void dispatch_pending_events() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool toolkit_ready() {
    return QApplication::instance() != nullptr;
}

}  // namespace platform
