// The Traffic Switch dialog `trafficbgl`: lists the traffic files of the world scenery folder,
// switches them on and off by their check marks when Ok is pressed, and deletes one entry's
// files at once. Ok is its only way out; the owner enables itself again when the dialog has
// closed. Window thread only; `ui` outlives the dialog.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generator/catalogue/aircrafts.h"
#include "platform/interaction.h"

class QPushButton;

namespace generator {

class CheckList;
class TrafficDayWindow;

class Trafficbgl : public QDialog {
  public:
    // Lists the folder at once, as the dialog loads.
    Trafficbgl(std::string world_scenery_folder, platform::UserInteraction& ui,
               QWidget* owner = nullptr);

    CheckList& liste_bgl() { return *liste_bgl_; }

    ~Trafficbgl() override;

    // Where the day files of generated traffic lie (the program folder); the Show button shows
    // the day of the current entry when its day file is there.
    void set_day_folder(std::string program_folder);
    // The day window Show uses: the owner's one, so that one day window is open at a time;
    // without it the dialog makes one of its own. Shown over the dialog while it is open, the
    // window goes back to its owner when the dialog closes.
    void set_day_window(std::function<TrafficDayWindow&()> shared) {
        shared_day_window_ = std::move(shared);
    }

    void delete_clicked();  // loeschen
    void ok_clicked();      // Command1
    void show_clicked();    // show_day
    TrafficDayWindow* day_window() const { return day_window_; }

    // The dialog has no close box: Escape and closing requests leave it open.
    void reject() override;
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void list_files();
    // The current entry's day file, when it has one.
    std::optional<std::string> current_day_file() const;
    void update_show();

    std::string folder_;
    platform::UserInteraction& ui_;
    std::vector<TrafficEntry> bgl_files_;  // behind the entries of liste_bgl_, same positions
    bool centred_ = false;

    CheckList* liste_bgl_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* show_day_ = nullptr;
    std::string day_folder_;
    std::function<TrafficDayWindow&()> shared_day_window_;
    QPointer<TrafficDayWindow> day_window_;
};

}  // namespace generator
