/*
 * Carries text between the program's byte strings and Qt strings, and shows messages and the
 * folder chooser, falling back to the error output when the platform has no screen. In a UTF-8
 * locale from_name decodes names byte by byte, taking each valid sequence as UTF-8 and any other
 * high byte as a Latin-1 character. Enter handling is an event filter on the push buttons. The
 * start guard and the quiet handler replace Qt's message handler, a plain function pointer, so the
 * guard keeps its program name, exit code and replaced handler in file-level variables.
 */
#include "platform/qt/qt_interaction.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {

QString from_local(std::string_view text) {
    // Each byte becomes the character of the same value, so no byte sequence is rejected.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string to_local(const QString& text) {
    // Characters outside Latin-1 do not survive this conversion.
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

namespace {

// On a platform without a screen (offscreen, minimal) a box could never be answered.
bool nobody_can_answer() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void print_toolkit_errors_only(QtMsgType type, const QMessageLogContext& /*context*/,
                               const QString& text) {
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void print_to_error_output(std::string_view title, std::string_view text) {
    // %.*s prints each view by its length, so neither needs a terminating NUL.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(),
                 static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
}

// The length of the UTF-8 sequence that starts at `i`, or 0 when none starts there.
size_t utf8_sequence(std::string_view text, size_t i) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 would only start overlong two-byte forms and F5 to FF start nothing, so those lead
    // bytes give 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The narrowed second-byte ranges refuse overlong forms after E0 and F0, surrogates after
        // ED, and code points above U+10FFFF after F4.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is not one: E9 as the last byte gives 0.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

bool locale_is_utf8() {
    // Computed once and cached; the locale counts as UTF-8 when it decodes the two-byte test
    // string into the single character it is compared with.
    static const bool utf8 = QString::fromLocal8Bit("\xC3\xA9") == QString(QChar(0xE9));
    return utf8;
}

}  // namespace

QString from_name(std::string_view text) {
    if (!locale_is_utf8()) {
        return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
    }
    QString shown;
    shown.reserve(static_cast<qsizetype>(text.size()));
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            shown.append(QChar(byte));
            ++i;
        } else if (const size_t length = utf8_sequence(text, i)) {
            shown.append(QString::fromUtf8(text.data() + i, static_cast<qsizetype>(length)));
            i += length;
        } else {
            shown.append(QChar(byte));  // a single-byte letter
            ++i;
        }
    }
    return shown;
}

void QtInteraction::message(std::string_view title, std::string_view text, MessageIcon icon) {
    if (nobody_can_answer()) {
        print_to_error_output(title, text);
        return;
    }
    // owner_ is a QPointer, so a deleted owner reads as null and the box opens without a parent.
    QMessageBox box(owner_.data());
    box.setWindowTitle(from_name(title));
    box.setText(from_name(text));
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
    if (nobody_can_answer()) {
        print_to_error_output(prompt, "no folder can be chosen without a display");
        return {};
    }
    const QString folder = QFileDialog::getExistingDirectory(
        owner_.data(), from_name(prompt),
        QString::fromLocal8Bit(start_folder.data(), static_cast<qsizetype>(start_folder.size())));
    // A cancelled chooser gives an empty string, the same as having no display; a chosen path goes
    // back in the locale's encoding.
    return folder.isEmpty() ? std::string() : folder.toLocal8Bit().toStdString();
}

namespace {

class EnterPressesButton : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out so keypad Enter counts; Enter with Shift, Ctrl or another
        // modifier passes on untouched.
        const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            others != Qt::NoModifier) {
            return false;
        }
        auto* button = qobject_cast<QPushButton*>(watched);
        // Returning true after the click consumes the key; a disabled button or a watched object
        // that is not a push button leaves the key to the widget.
        if (button == nullptr || !button->isEnabled()) return false;
        button->click();
        return true;
    }
};

}  // namespace

void press_focused_button_on_enter(QWidget* window) {
    // The filter is a child of window and is deleted with it; buttons added after this call get no
    // filter.
    auto* filter = new EnterPressesButton(window);
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->installEventFilter(filter);
    }
}

void dispatch_pending_events() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool toolkit_ready() {
    return QApplication::instance() != nullptr;
}

namespace {

// The guard's state: the toolkit's message handler is a plain function.
QtMessageHandler guarded_handler = nullptr;
std::string guarded_program;
int guarded_exit_code = 0;

void end_instead_of_aborting(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
    if (type != QtFatalMsg) {
        // Non-fatal messages go on to the replaced handler when one was saved, so a handler
        // installed earlier by keep_toolkit_notes_off_the_output keeps filtering.
        if (guarded_handler != nullptr) guarded_handler(type, context, text);
        return;
    }
    std::fprintf(stderr, "%s: the window cannot be shown: %s\n", guarded_program.c_str(),
                 text.toLocal8Bit().constData());
    std::fflush(stderr);
    // _Exit runs no exit handlers and need not flush streams, so stderr is flushed before it.
    std::_Exit(guarded_exit_code);
}

}  // namespace

ToolkitStartGuard::ToolkitStartGuard(std::string program_name, int exit_code) {
    guarded_program = std::move(program_name);
    // The state is set before the handler goes in, so a message that arrives at once finds the
    // program name and exit code.
    guarded_exit_code = exit_code;
    guarded_handler = qInstallMessageHandler(end_instead_of_aborting);
}

ToolkitStartGuard::~ToolkitStartGuard() {
    // Puts back the saved handler; a null one brings back Qt's default.
    qInstallMessageHandler(guarded_handler);
    guarded_handler = nullptr;
}

void keep_toolkit_notes_off_the_output() {
    // The previous handler is discarded, so this filter stays in force until another handler is
    // installed.
    qInstallMessageHandler(print_toolkit_errors_only);
}

}  // namespace platform
