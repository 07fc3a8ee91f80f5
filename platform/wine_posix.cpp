/*
 * Supplies the POSIX side of the Wine setup. The loader is looked up on PATH, the prefix comes
 * from wine_prefix_for, and the prefix's drive map is read once into the WineSetup. Paths for
 * Windows programs always go through the drive map, since windows_programs_run_natively answers
 * false here.
 */
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/text_helpers.h"
#include "platform/wine.h"
#include "platform/wine_native.h"
#include "platform/wine_prefix.h"

namespace platform {

namespace {

bool is_executable_file(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

std::string find_on_path(const std::string& name) {
    // A name with a slash is taken as a path and not searched. An empty PATH entry means the
    // current folder, and so does an unset PATH, which is read as one empty entry.
    if (name.find('/') != std::string::npos) return is_executable_file(name) ? name : std::string();
    const std::string path = environment_variable("PATH").value_or("");
    for (const std::string_view folder : split(path, ':')) {
        const std::string candidate = (folder.empty() ? "." : std::string(folder)) + "/" + name;
        if (is_executable_file(candidate)) return candidate;
    }
    return {};
}

}  // namespace

bool native::locale_is_utf8() {
    // The empty locale name takes LC_CTYPE from the environment, as LC_ALL, LC_CTYPE or LANG set
    // it.
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return false;
    const std::string codeset = ::nl_langinfo_l(CODESET, locale);
    ::freelocale(locale);
    return codeset == "UTF-8";
}

bool windows_programs_run_natively() {
    return false;
}

WineSetup find_wine(std::string_view simulator_folder) {
    WineSetup wine;
    wine.wine_variable = environment_variable("WINE").value_or("");
    wine.loader = find_on_path(wine.wine_variable.empty() ? "wine" : wine.wine_variable);
    Result<std::string> prefix = wine_prefix_for(simulator_folder);
    if (!prefix) {
        // The loader found so far is kept, and the drive map stays empty.
        wine.prefix_problem = prefix.message();
        return wine;
    }
    wine.prefix = std::move(prefix).value();
    wine.drives = read_drive_map(wine.prefix);
    return wine;
}

WindowsPath windows_program_path(const DriveMap& drives, std::string_view path) {
    return to_windows_path(drives, path);
}

std::optional<std::string> path_of_windows_value(const DriveMap& drives, std::string_view value) {
    return to_native_path(drives, cp1252_to_utf8(value));
}

}  // namespace platform
