// The panel of the main window: the three Collect buttons, the output folder and the coloured
// log.
// Window thread only.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string_view>

class QLineEdit;
class QPushButton;
class QTextEdit;

namespace quarnel {

class CollectPanel : public QWidget {
  public:
    explicit CollectPanel(QWidget* parent = nullptr);

    // Appends text at the end of the log in a colour given as 0x00BBGGRR and scrolls it into
    // view.
    void AppendLog(std::uint32_t colour, std::string_view text);
    void ClearLog();

    void SetOutputFolder(std::string_view folder);
    void SetCollectEnabled(bool fs2002, bool fs2004, bool fsx);

    QPushButton& collect_fs2004() { return *collect_fs2004_; }
    QPushButton& collect_fs2002() { return *collect_fs2002_; }
    QPushButton& collect_fsx() { return *collect_fsx_; }
    QLineEdit& output_folder() { return *output_folder_; }
    QTextEdit& log() { return *log_; }

  private:
    QPushButton* collect_fs2004_;
    QPushButton* collect_fs2002_;
    QPushButton* collect_fsx_;
    QLineEdit* output_folder_;
    QTextEdit* log_;
};

}  // namespace quarnel
