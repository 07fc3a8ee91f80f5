#include "generator/startup/finde_fs.h"

#include "platform/window_probe.h"

namespace generator {

bool is_simulator_title(std::string_view title) {
    return title.find("Microsoft") != std::string_view::npos &&
           title.find("Flight") != std::string_view::npos &&
           title.find("Simulator") != std::string_view::npos;
}

std::string find_simulator_window(const std::vector<std::string>& titles) {
    for (const auto& t : titles) {
        if (is_simulator_title(t)) return t;
    }
    return {};
}

std::string find_simulator_window() {
    return find_simulator_window(platform::top_level_window_titles());
}

}  // namespace generator
