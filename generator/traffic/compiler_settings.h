// The traffic compiler's settings file "zandor.ini": the three file keys set before every
// compilation, and the simulator folder set at the first start. Lines this code does not set
// are copied as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/editions/edition.h"
#include "generator/traffic/path_form.h"
#include "platform/result.h"

namespace generator {

// Every line that contains (upper-cased) SELECTEDAIRPORTSFILE, SELECTEDAIRCRAFTFILE or
// SELECTEDFLIGHTPLANSFILE, tested in that order, is replaced by that key naming this edition's
// input file; a key the file lacks is not added.
std::vector<std::string> updated_settings_lines(const Edition& edition,
                                                const std::vector<std::string>& lines,
                                                std::string_view main_airport);

// The folder keys (FS2004Folder, UserDefinedSourceFolder, UserDefinedTrafficFolder) written as
// the compiler about to run reads them: a value in either form is read back as a path of this
// system and written in `form`. Empty values and every other line stay as they are. Fails as
// the first value that has no form for a Windows program fails.
platform::Result<std::vector<std::string>> with_folder_keys_in(
    const std::vector<std::string>& lines, const PathForm& form);

enum class SettingsUpdateStatus { Updated, CannotRead, CannotWrite };

// Writes the updated text, with the folder keys in `form`, to the scratch file `temp` in the
// program folder, then puts it in the settings file's place. CannotWrite, the file unchanged,
// also when a folder key has no form for `form` (prepare_programs refuses such a file first).
SettingsUpdateStatus update_compiler_settings(const Edition& edition,
                                              std::string_view program_folder,
                                              std::string_view main_airport,
                                              const PathForm& form = PathForm());

// The nine lines the FSX edition's first start writes: the compiler folder (its name spelt with
// a capital letter) as source and traffic folder, the three file keys naming the "Temp" files
// and the simulator folder. Both folders end in a separator.
std::vector<std::string> fsx_compiler_settings(std::string_view program_folder,
                                               std::string_view simulator_folder);

// Every line that contains (upper-cased) FS2004FOLDER is replaced by "FS2004Folder=" and the
// simulator folder; without such a line, that line is appended at the end.
std::vector<std::string> with_simulator_folder(const std::vector<std::string>& lines,
                                               std::string_view simulator_folder);

// Points the compiler at the simulator: the FSX edition writes the file anew with its nine
// lines, the FS2004 edition sets the simulator folder in the existing file through `temp`.
SettingsUpdateStatus point_compiler_at_simulator(const Edition& edition,
                                                 std::string_view program_folder,
                                                 std::string_view simulator_folder);

}  // namespace generator
