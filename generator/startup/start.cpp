#include "generator/startup/start.h"

#include "platform/paths.h"

namespace generator {

bool file_exists(std::string_view path) { return platform::path_exists(path); }

std::string choose_folder(platform::UserInteraction& ui, std::string_view prompt) {
    return ui.choose_folder(prompt);
}

}  // namespace generator
