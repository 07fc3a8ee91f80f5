/*
 * Looks for an open simulator by walking the desktop's window list in order. A window counts when
 * its title holds the three simulator words and its owner fits the desktop: one of the listed
 * simulator programs on native Windows, or any Wine-run program elsewhere. The first match's title
 * is returned, and empty text means none was found.
 */
#include "generator/startup/finde_fs.h"

#include "platform/text_helpers.h"
#include "platform/wine.h"

namespace generator {

namespace {

// A name counts when it is longer than four characters and ends in ".exe" in any letter case, so
// ".exe" alone does not, or when it is exactly "Wine" in any case.
bool names_windows_program(std::string_view name) {
    return (name.size() > 4 &&
            platform::equals_ignore_case(name.substr(name.size() - 4), ".exe")) ||
           platform::equals_ignore_case(name, "Wine");
}

}  // namespace

bool is_simulator_title(std::string_view title) {
    return title.find("Microsoft") != std::string_view::npos &&
           title.find("Flight") != std::string_view::npos &&
           title.find("Simulator") != std::string_view::npos;
}

bool is_wine_window(const platform::DesktopWindow& window) {
    return names_windows_program(window.instance_name) || names_windows_program(window.class_name);
}

bool is_simulator_program(const platform::DesktopWindow& window) {
    // Program names compare case-blind, so "FSX.EXE" matches too.
    for (const std::string_view program : {"fs9.exe", "fsx.exe", "fs2002.exe"}) {
        if (platform::equals_ignore_case(window.instance_name, program)) return true;
    }
    return false;
}

std::string find_simulator_window(const std::vector<platform::DesktopWindow>& windows,
                                  Desktop desktop) {
    for (const auto& w : windows) {
        const bool owner =
            desktop == Desktop::Windows ? is_simulator_program(w) : is_wine_window(w);
        if (owner && is_simulator_title(w.title)) return w.title;
    }
    return {};
}

std::string find_simulator_window() {
    // The desktop kind is chosen at each call from whether Windows programs run natively here.
    return find_simulator_window(
        platform::desktop_windows(),
        platform::windows_programs_run_natively() ? Desktop::Windows : Desktop::Wine);
}

}  // namespace generator
