/*
 * Picks the aircraft folder: FSX keeps its stored choice, and otherwise it is the simulator
 * folder's aircraft subfolder.
 */
#include "generator/startup/program_context.h"

#include "platform/paths.h"

namespace generator {

std::string ProgramContext::aircraft_folder_in_use() const {
    if (edition.is_fsx()) return aircraft_folder;
    return platform::with_trailing_separator(simulator_folder + "aircraft");
}

}  // namespace generator
