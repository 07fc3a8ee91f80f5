// The command lines of the outside programs the generator starts, and the runner that starts
// them. Every program path is written in double quotes, so a program folder with a blank in its
// path starts the right program. No Qt, no window.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace generator {

// Starts a program from one command-line text and waits until it has ended; false when it
// could not be started (the runner has told the user then). The program uses run_and_wait.
using ProgramRunner = std::function<bool(std::string_view command_line)>;

// A path in the program folder, written with '\' as the programs' own texts name it.
std::string in_program_folder(std::string_view program_folder, std::string_view relative);

std::string compiler_command_line(std::string_view program_folder, std::string_view target_folder,
                                  bool keep_arrivals);
std::string database_builder_command_line(std::string_view program_folder,
                                          std::string_view installed_file);
// The airport list builder's automatic run for the edition's simulator (/c4 FS2004, /cx FSX),
// writing its list (and in FSX the airport database) into the program folder.
std::string airport_list_builder_command_line(std::string_view program_folder, bool fsx = false);

}  // namespace generator
