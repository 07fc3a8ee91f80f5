// The Qt implementation of the user-interaction seam, and the event dispatch that long waits
// call between their steps. Messages name files in the locale's encoding (from_name). On a
// toolkit platform without a screen a message goes to the error output as "title: text" and the
// folder question is answered as cancelled, so that nothing waits for a click that cannot come.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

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

// Enter and keypad Enter press the focused push button among the buttons that `window` holds
// now, as Space does (the Windows habit: Enter in a box, Enter again on the button).
void press_focused_button_on_enter(QWidget* window);

// Keeps the toolkit's own notes (its debug, info and warning lines, such as a missing runtime
// folder or what the offscreen platform cannot do) off the error output, for runs whose output
// is read by a person or a script; its critical and fatal messages still go there. Call before
// the application object is made.
void keep_toolkit_notes_off_the_output();

// While it lives, a fatal message of the toolkit ends the program with `exit_code` after
// printing "<program>: the window cannot be shown: <message>", where the toolkit would abort.
// Made around the application object's construction: the display that answered the probe may
// refuse the toolkit's own connection (a server at its client limit, or gone since). Restores
// the handler it replaced when it ends.
class ToolkitStartGuard {
  public:
    ToolkitStartGuard(std::string program_name, int exit_code);
    ~ToolkitStartGuard();
    ToolkitStartGuard(const ToolkitStartGuard&) = delete;
    ToolkitStartGuard& operator=(const ToolkitStartGuard&) = delete;
};

// Runs the window events that are pending, then returns.
void dispatch_pending_events();

// Readies the toolkit: true when the application object exists.
bool toolkit_ready();

// Single-byte Windows text (the simulator's files, the lists, the text boxes), as Latin-1.
QString from_local(std::string_view text);
std::string to_local(const QString& text);

// Text that names files and folders (and the messages that quote them), in the locale's
// encoding; a byte that does not belong to that encoding is taken as single-byte text, so a
// message that names a folder and quotes a simulator file shows both as they are.
QString from_name(std::string_view text);

}  // namespace platform
