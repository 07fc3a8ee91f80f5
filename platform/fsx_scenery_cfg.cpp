#include "platform/fsx_scenery_cfg.h"

#include <algorithm>
#include <cstdlib>

#include "platform/paths.h"
#include "platform/text_helpers.h"

namespace platform {

namespace {

constexpr std::string_view kInProgramData = "Microsoft/FSX/scenery.cfg";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The prefix folder of a path inside a Wine prefix: the part before its last drive_c or
// dosdevices component.
std::optional<std::string> prefix_holding(std::string_view path) {
    const std::string native = native_separators(path);
    std::size_t start = 0;
    std::optional<std::string> found;
    while (start <= native.size()) {
        std::size_t end = native.find(kSeparator, start);
        if (end == std::string::npos) end = native.size();
        const std::string_view part = std::string_view(native).substr(start, end - start);
        if (equals_ignore_case(part, "drive_c") || equals_ignore_case(part, "dosdevices")) {
            found = native.substr(0, start);
        }
        start = end + 1;
    }
    return found;
}

}  // namespace

std::vector<std::string> fsx_scenery_cfg_candidates(std::string_view simulator_folder) {
    std::vector<std::string> out;
    const auto add = [&out](std::string path) {
        if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(std::move(path));
    };
    add(join_path(native_separators(simulator_folder), "Scenery.cfg"));
    if (const auto prefix = prefix_holding(simulator_folder)) {
        add(join_path(*prefix, "drive_c/ProgramData/" + std::string(kInProgramData)));
    }
    if (const std::string program_data = environment("ProgramData"); !program_data.empty()) {
        add(join_path(native_separators(program_data), kInProgramData));
    }
    std::string wine = environment("WINEPREFIX");
    if (wine.empty() && !environment("HOME").empty())
        wine = join_path(environment("HOME"), ".wine");
    if (!wine.empty()) add(join_path(wine, "drive_c/ProgramData/" + std::string(kInProgramData)));
    return out;
}

std::optional<std::string> find_fsx_scenery_cfg(std::string_view simulator_folder) {
    for (const std::string& candidate : fsx_scenery_cfg_candidates(simulator_folder)) {
        if (is_regular_file(candidate)) return resolve_path(candidate);
    }
    return std::nullopt;
}

}  // namespace platform
