// What the programs ask of the user: message boxes and the folder chooser. Windows show them
// through the Qt implementation; the batch mode through one of its own, tests through a scripted
// one.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class MessageIcon { None, Information, Warning, Critical };

class UserInteraction {
  public:
    virtual ~UserInteraction() = default;
    // A message box with an OK button; returns when the user has closed it.
    virtual void message(std::string_view title, std::string_view text,
                         MessageIcon icon = MessageIcon::None) = 0;
    // The chosen folder's full path, or empty text when the user cancels. The chooser opens in
    // `start_folder` (where the platform decides when it is empty).
    virtual std::string choose_folder(std::string_view prompt,
                                      std::string_view start_folder = {}) = 0;
};

}  // namespace platform
