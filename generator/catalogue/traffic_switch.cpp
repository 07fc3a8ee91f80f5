#include "generator/catalogue/traffic_switch.h"

#include <algorithm>
#include <map>

#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/text_helpers.h"

namespace generator {

namespace {

constexpr std::string_view kActiveSuffix = ".bgl";
constexpr std::string_view kInactiveSuffix = ".bgl.bak";

struct IgnoreCaseLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return platform::compare_ignore_case(a, b) < 0;
    }
};

}  // namespace

std::vector<TrafficProblem> apply_traffic_marks(std::string_view folder,
                                                const std::vector<TrafficEntry>& entries,
                                                const std::vector<bool>& active) {
    const std::size_t count = std::min(entries.size(), active.size());
    // Two entries with one shown name are both forms of one file (X.bgl and X.bgl.bak): switching
    // either would delete or overwrite the other, so neither is touched.
    std::map<std::string, std::vector<std::size_t>, IgnoreCaseLess> by_shown;
    for (std::size_t i = 0; i < count; ++i) by_shown[entries[i].shown].push_back(i);

    std::vector<TrafficProblem> problems;
    std::vector<bool> reported(count, false);
    const auto path = [&](std::string_view name) { return platform::join_path(folder, name); };
    for (std::size_t i = 0; i < count; ++i) {
        const TrafficEntry& entry = entries[i];
        const std::vector<std::size_t>& same = by_shown[entry.shown];
        if (same.size() > 1) {
            if (!reported[i]) {
                TrafficProblem problem{TrafficProblemKind::BothForms, {}};
                for (const std::size_t j : same) {
                    problem.files.push_back(entries[j].file);
                    reported[j] = true;
                }
                problems.push_back(std::move(problem));
            }
            continue;
        }
        const std::string active_name = entry.shown + std::string(kActiveSuffix);
        const std::string inactive_name = entry.shown + std::string(kInactiveSuffix);
        const bool active_exists = platform::path_exists(path(active_name));
        std::string target;
        if (active[i]) {
            if (active_exists) continue;
            target = active_name;
        } else {
            if (!active_exists) continue;
            if (platform::equals_ignore_case(entry.file, inactive_name)) {
                // The active form appeared after the listing beside this inactive file.
                problems.push_back({TrafficProblemKind::BothForms, {active_name, entry.file}});
                continue;
            }
            // An old inactive copy stands in the way of the deactivation.
            if (platform::path_exists(path(inactive_name)) &&
                !platform::remove_file(path(inactive_name))) {
                problems.push_back({TrafficProblemKind::NotDeleted, {inactive_name}});
                continue;
            }
            target = inactive_name;
        }
        if (!platform::rename_file(path(entry.file), path(target)))
            problems.push_back({TrafficProblemKind::NotRenamed, {entry.file, target}});
    }
    return problems;
}

std::vector<TrafficProblem> delete_traffic_entry(std::string_view folder,
                                                 const TrafficEntry& entry) {
    // The entry's own file is one of the two forms, except for an inactive name with a further
    // point (Traffic_A.B.bgl.bak is shown as Traffic_A and becomes Traffic_A.bgl when checked).
    std::vector<std::string> names = {entry.shown + std::string(kActiveSuffix),
                                      entry.shown + std::string(kInactiveSuffix)};
    if (!platform::equals_ignore_case(entry.file, names[0]) &&
        !platform::equals_ignore_case(entry.file, names[1]))
        names.push_back(entry.file);

    std::vector<TrafficProblem> problems;
    for (const auto& name : names) {
        const std::string path = platform::join_path(folder, name);
        if (platform::path_exists(path) && !platform::remove_file(path))
            problems.push_back({TrafficProblemKind::NotDeleted, {name}});
    }
    return problems;
}

}  // namespace generator
