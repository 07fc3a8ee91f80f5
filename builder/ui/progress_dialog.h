// The progress dialog of a collection run: status text, a bar from 0 to 100 and a Cancel button.
// It lives on the window thread while the run works on its own thread; the owner connects Cancel
// to the run's cancel flag, and the dialog stays open until the run closes it.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace quarnel {

class ProgressDialog : public QDialog {
  public:
    ProgressDialog();

    void SetStatus(const QString& text);
    void SetProgress(int position);
    // Centres the dialog horizontally over `window` and 8 pixels above its vertical centre.
    void PlaceOver(const QWidget& window);
    // Ends the dialog: the run is over.
    void Finish() { done(QDialog::Accepted); }

    QLabel& status() { return *status_; }
    QProgressBar& bar() { return *bar_; }
    QPushButton& cancel_button() { return *cancel_; }

    // Enter and Escape do nothing; only the run closes the dialog.
    void reject() override {}

  private:
    QLabel* status_;
    QProgressBar* bar_;
    QPushButton* cancel_;
};

}  // namespace quarnel
