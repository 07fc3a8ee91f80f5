// The three file keys of the traffic compiler's settings file "zandor.ini". The rest of the file
// belongs to the compiler and the set-up and is copied as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/editions/edition.h"

namespace generator {

// Every line that contains (upper-cased) SELECTEDAIRPORTSFILE, SELECTEDAIRCRAFTFILE or
// SELECTEDFLIGHTPLANSFILE, tested in that order, is replaced by that key naming this edition's
// input file; a key the file lacks is not added.
std::vector<std::string> updated_settings_lines(const Edition& edition,
                                                const std::vector<std::string>& lines,
                                                std::string_view main_airport);

enum class SettingsUpdateStatus { Updated, CannotRead, CannotWrite };

// Writes the updated text to the scratch file `temp` in the program folder, then puts it in the
// settings file's place.
SettingsUpdateStatus update_compiler_settings(const Edition& edition,
                                              std::string_view program_folder,
                                              std::string_view main_airport);

}  // namespace generator
