/*
 * Builds the main window's fixed-size panel in dialog units of the dialog font, and gives the
 * window the calls to fill the log, show the output folder and enable each Collect button on its
 * own. The window reaches the buttons through the accessors to connect their clicks. Log colours
 * arrive packed as 0x00BBGGRR and are split into red, green and blue here.
 */
#include "builder/ui/collect_panel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include "builder/ui/dialog_units.h"
#include "platform/qt/qt_interaction.h"

namespace quarnel {

CollectPanel::CollectPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("panel"));
    setFont(DialogFont());
    // Every geometry below is computed from this font, so setFont has to come first or the units
    // would follow the default font.
    const DialogUnits units(font());
    // One Collect button per simulator in a row; the box and the log span the row.
    setFixedSize(units.size(284, 120));

    collect_fs2004_ = new QPushButton(QStringLiteral("&Collect FS2004 Airports"), this);
    collect_fs2004_->setObjectName(QStringLiteral("collect_fs2004"));
    collect_fs2004_->setGeometry(units.rect(10, 9, 82, 16));

    collect_fs2002_ = new QPushButton(QStringLiteral("C&ollect FS2002 Airports"), this);
    collect_fs2002_->setObjectName(QStringLiteral("collect_fs2002"));
    collect_fs2002_->setGeometry(units.rect(101, 9, 82, 16));

    collect_fsx_ = new QPushButton(QStringLiteral("Co&llect FSX Airports"), this);
    collect_fsx_->setObjectName(QStringLiteral("collect_fsx"));
    collect_fsx_->setGeometry(units.rect(192, 9, 82, 16));

    output_folder_ = new QLineEdit(this);
    output_folder_->setObjectName(QStringLiteral("output_folder"));
    output_folder_->setReadOnly(true);
    output_folder_->setGeometry(units.rect(10, 34, 264, 12));

    log_ = new QTextEdit(this);
    log_->setObjectName(QStringLiteral("log"));
    log_->setReadOnly(true);
    log_->setAcceptRichText(false);
    log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log_->setGeometry(units.rect(10, 53, 264, 56));
    platform::press_focused_button_on_enter(this);
}

void CollectPanel::AppendLog(std::uint32_t colour, std::string_view text) {
    QTextCharFormat format;
    // The low byte is red: 0x000000FF gives pure red and 0x00FF0000 pure blue.
    format.setForeground(QColor(static_cast<int>(colour & 0xFF),
                                static_cast<int>((colour >> 8) & 0xFF),
                                static_cast<int>((colour >> 16) & 0xFF)));
    // A cursor on the document appends at its end whatever the user has selected; handing it back
    // to the edit and ensuring it is visible scrolls to the new text.
    QTextCursor cursor(log_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(platform::from_name(text), format);
    log_->setTextCursor(cursor);
    log_->ensureCursorVisible();
}

void CollectPanel::ClearLog() {
    log_->clear();
}

void CollectPanel::SetOutputFolder(std::string_view folder) {
    output_folder_->setText(platform::from_name(folder));
}

void CollectPanel::SetCollectEnabled(bool fs2002, bool fs2004, bool fsx) {
    collect_fs2002_->setEnabled(fs2002);
    collect_fs2004_->setEnabled(fs2004);
    collect_fsx_->setEnabled(fsx);
}

}  // namespace quarnel
