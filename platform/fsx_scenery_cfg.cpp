/*
 * Builds the ordered list of places a Scenery.cfg may be and returns the first that exists as a
 * regular file, resolved to its path on this machine. Duplicates are dropped as they are added, so
 * each place keeps its first position.
 */
#include "platform/fsx_scenery_cfg.h"

#include <algorithm>

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/wine_prefix.h"

namespace platform {

namespace {

constexpr std::string_view kInProgramData = "Microsoft/FSX/scenery.cfg";

// The file in the ProgramData folder of a Wine prefix.
std::string in_prefix(std::string_view prefix) {
    return join_path(join_path(prefix, "drive_c/ProgramData"), kInProgramData);
}

}  // namespace

std::vector<std::string> fsx_scenery_cfg_candidates(std::string_view simulator_folder) {
    std::vector<std::string> out;
    const auto add = [&out](std::string path) {
        // Paths are compared as exact strings, so two spellings of one place would both stay.
        if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(std::move(path));
    };
    // The simulator folder's own file comes first, with its separators made native.
    add(join_path(native_separators(simulator_folder), "Scenery.cfg"));
    if (const auto prefix = prefix_holding(simulator_folder)) {
        add(in_prefix(*prefix));
    }
    if (const auto program_data = environment_variable("ProgramData")) {
        add(join_path(native_separators(*program_data), kInProgramData));
    }
    if (const auto prefix = wine_prefix()) add(in_prefix(*prefix));
    return out;
}

std::optional<std::string> find_fsx_scenery_cfg(std::string_view simulator_folder) {
    for (const std::string& candidate : fsx_scenery_cfg_candidates(simulator_folder)) {
        if (is_regular_file(candidate)) return resolve_path(candidate);
    }
    return std::nullopt;
}

}  // namespace platform
