// Small services of the start module: the file probe and the folder question.
#pragma once

#include <string>
#include <string_view>

#include "platform/interaction.h"

namespace generator {

// True when a file or folder of that name exists; every error gives false.
bool file_exists(std::string_view path);

// Asks the user for a folder; empty text when cancelled.
std::string choose_folder(platform::UserInteraction& ui, std::string_view prompt);

}  // namespace generator
