// The Qt implementation of the user-interaction seam, and the event dispatch that long waits
// call between their steps. Texts are single-byte and shown as Latin-1.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/interaction.h"

namespace platform {

class QtInteraction : public UserInteraction {
  public:
    // Message boxes and the chooser get `owner` as their parent (may be null).
    explicit QtInteraction(QWidget* owner = nullptr) : owner_(owner) {}
    void set_owner(QWidget* owner) { owner_ = owner; }

    void message(std::string_view title, std::string_view text, MessageIcon icon) override;
    std::string choose_folder(std::string_view prompt, std::string_view start_folder = {}) override;

  private:
    QPointer<QWidget> owner_;
};

// Runs the window events that are pending, then returns.
void dispatch_pending_events();

// Readies the toolkit: true when the application object exists.
bool toolkit_ready();

QString from_local(std::string_view text);
std::string to_local(const QString& text);

}  // namespace platform
