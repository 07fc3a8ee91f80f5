#include "platform/qt/qt_interaction.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

namespace platform {

QString from_local(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string to_local(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

namespace {

// On a platform without a screen (offscreen, minimal) a box could never be answered.
bool nobody_can_answer() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void print_to_error_output(std::string_view title, std::string_view text) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(),
                 static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
}

}  // namespace

void QtInteraction::message(std::string_view title, std::string_view text, MessageIcon icon) {
    if (nobody_can_answer()) {
        print_to_error_output(title, text);
        return;
    }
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

std::string QtInteraction::choose_folder(std::string_view prompt) {
    if (nobody_can_answer()) {
        print_to_error_output(prompt, "no folder can be chosen without a display");
        return {};
    }
    const QString folder = QFileDialog::getExistingDirectory(owner_.data(), from_local(prompt));
    return folder.isEmpty() ? std::string() : folder.toLocal8Bit().toStdString();
}

void dispatch_pending_events() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool toolkit_ready() {
    return QApplication::instance() != nullptr;
}

}  // namespace platform
