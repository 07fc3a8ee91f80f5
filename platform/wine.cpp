/*
 * Maps between this system's paths and a Wine prefix's drive letters, and builds the environment
 * for starting the line-delivery helper through the Wine loader. read_drive_map reads the prefix's
 * dosdevices links into a letter-ordered DriveMap. to_windows_path searches that map for the
 * longest covering folder, and to_native_path searches it by letter. Both drive folders and paths
 * go through canonical_text, so links are resolved the same way on each side. start_through_wine
 * passes the helper's command line in the environment as hexadecimal digits.
 */
#include "platform/wine.h"

#include <filesystem>
#include <system_error>

#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/fs_path.h"
#include "platform/text_helpers.h"
#include "platform/wine_native.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The canonical form of a path: links and ".." resolved as far as the path exists.
std::string canonical_text(const fs::path& path) {
    std::error_code error;
    fs::path result = fs::weakly_canonical(fs::absolute(path, error), error);
    // When the path cannot be resolved, it is only made absolute and its "." and ".." removed
    // lexically.
    if (error) result = fs::absolute(path).lexically_normal();
    std::string text = fs_text(result);
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// A character a Windows name cannot hold, or one the ANSI code page cannot carry.
bool windows_name_allows(std::string_view name) {
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || std::string_view("<>:\"|?*\\").find(c) != std::string_view::npos)
            return false;
    }
    return utf8_to_cp1252(name).has_value();
}

}  // namespace

DriveMap read_drive_map(std::string_view prefix_text) {
    const fs::path prefix = fs_path(prefix_text);
    const fs::path devices = prefix / "dosdevices";
    DriveMap map;
    std::error_code error;
    if (!fs::is_directory(devices, error)) {
        map.drives.push_back({'c', canonical_text(prefix / "drive_c")});
        map.drives.push_back({'z', "/"});
        return map;
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const fs::path link = devices / (std::string(1, letter) + ":");
        // Only symlinks count; a dangling or non-folder target makes canonical or is_directory
        // fail, and that letter is skipped. Looping from a to z keeps the map in letter order.
        if (!fs::is_symlink(fs::symlink_status(link, error))) continue;
        const fs::path target = fs::canonical(link, error);
        if (error || !fs::is_directory(target, error)) continue;
        map.drives.push_back({letter, canonical_text(target)});
    }
    return map;
}

WindowsPath to_windows_path(const DriveMap& drives, std::string_view path_text) {
    const bool trailing = !path_text.empty() && path_text.back() == '/';
    const std::string path = canonical_text(fs_path(path_text));
    const WineDrive* best = nullptr;
    for (const WineDrive& drive : drives.drives) {
        // The separator test keeps a drive at "/x/drive_c" from covering "/x/drive_cx"; the root
        // covers every path.
        const bool covers = drive.folder == "/" || path == drive.folder ||
                            (path.size() > drive.folder.size() &&
                             path.compare(0, drive.folder.size(), drive.folder) == 0 &&
                             path[drive.folder.size()] == '/');
        // The strict ">" keeps the earlier, lower letter on a tie.
        if (covers && (best == nullptr || drive.folder.size() > best->folder.size())) best = &drive;
    }
    if (best == nullptr) return {{}, WindowsPathError::NoDrive};
    std::string rest = best->folder == "/" ? path.substr(1) : path.substr(best->folder.size());
    if (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
    // With c: at /h/.wine/drive_c and z: at /, the path "/h/.wine/drive_c/Games/" picks c: and
    // leaves the rest "Games". With its trailing separator kept, it gives "C:\Games\".
    std::string text = std::string(1, static_cast<char>(best->letter - 'a' + 'A')) + ":\\";
    if (rest.empty()) return {text, WindowsPathError::None};
    const std::vector<std::string_view> names = split(rest, '/');
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!windows_name_allows(names[i])) return {{}, WindowsPathError::Character};
        text += names[i];
        if (i + 1 < names.size() || trailing) text += '\\';
    }
    return {text, WindowsPathError::None};
}

bool is_windows_path(std::string_view text) {
    return text.size() >= 3 &&
           ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z')) &&
           text[1] == ':' && (text[2] == '\\' || text[2] == '/');
}

std::optional<std::string> to_native_path(const DriveMap& drives, std::string_view windows_path) {
    if (!is_windows_path(windows_path)) return std::nullopt;
    // Setting bit 0x20 lower-cases the ASCII letter to match the lower-case letters of WineDrive.
    const char letter = static_cast<char>(windows_path[0] | 0x20);
    for (const WineDrive& drive : drives.drives) {
        if (drive.letter != letter) continue;
        std::string path = drive.folder == "/" ? std::string() : drive.folder;
        // The text after "X:" starts with a separator. So "C:\Games" on c: at /h/drive_c gives
        // "/h/drive_c/Games", and "Z:\tmp" on z: at / gives "/tmp".
        for (char c : windows_path.substr(2)) path.push_back(c == '\\' ? '/' : c);
        return path;
    }
    return std::nullopt;
}

std::vector<std::string> wine_environment(const WineSetup& wine, std::string_view command_line) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(command_line.size() * 2);
    // Each byte becomes two lower-case hex digits, high nibble first: "a b" gives "612062".
    for (char c : command_line) {
        const auto byte = static_cast<unsigned char>(c);
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0xF]);
    }
    std::vector<std::string> entries = {"WINEPREFIX=" + wine.prefix,
                                        std::string(RUNVALE_START_LINE_VARIABLE) + "=" + hex};
    if (!environment_variable("WINEDEBUG")) entries.emplace_back("WINEDEBUG=-all");
    if (!native::locale_is_utf8()) entries.emplace_back("LC_ALL=C.UTF-8");
    std::error_code error;
    // A prefix without system.reg is taken as not made yet.
    if (!fs::exists(fs_path(wine.prefix) / "system.reg", error) &&
        !environment_variable("WINEDLLOVERRIDES"))
        entries.emplace_back("WINEDLLOVERRIDES=mscoree,mshtml=");
    return entries;
}

std::optional<Process> start_through_wine(const WineSetup& wine, const std::string& helper,
                                          std::string_view command_line,
                                          const std::string& log_file) {
    // An empty loader or prefix means find_wine found none, so nothing is started.
    if (wine.loader.empty() || wine.prefix.empty()) return std::nullopt;
    StartOptions options;
    options.environment = wine_environment(wine, command_line);
    options.output_file = log_file;
    return Process::start(ParsedCommand{wine.loader, {helper}}, options);
}

}  // namespace platform
