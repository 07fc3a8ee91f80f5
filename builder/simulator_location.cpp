/*
 * Finds and remembers the folder of each simulator version. LoadSettings reads the folders saved
 * in the settings file. FindSimulatorFolder looks in the Wine registry and then beside the running
 * program, and BrowseForSimulator identifies a folder the user picks by the program file it holds.
 * SaveSettings writes back the folders whose keep flag is set, and every folder found or chosen
 * passes through AsFolder.
 */
#include "builder/simulator_location.h"

#include <optional>

#include "builder/result_code.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace quarnel {

namespace {

constexpr std::string_view kSection = "General";
constexpr std::string_view kFs2002Key = "FS2002Folder";
constexpr std::string_view kFs2004Key = "FS2004Folder";
constexpr std::string_view kFsxKey = "FSXFolder";
// Values are read whole so that one too long for a folder is refused, not cut.
constexpr std::size_t kReadRoom = 64 * 1024;

// Fsx, and any value the switch does not list, gets the FSX key.
std::string_view KeyOf(SimVersion version) {
    switch (version) {
        case SimVersion::Fs2002:
            return kFs2002Key;
        case SimVersion::Fs2004:
            return kFs2004Key;
        case SimVersion::Fsx:
            break;
    }
    return kFsxKey;
}

// The registry key of a version below HKEY_LOCAL_MACHINE and the value naming its folder.
struct RegistryEntry {
    std::string key;
    std::string_view value;
};
// For example, Fs2004 with wow64 gives the 9.0 Flight Simulator key below Software\Wow6432Node.
// FSX names its folder in SetupPath, the other versions in EXE Path.
RegistryEntry RegistryEntryOf(SimVersion version, bool wow64) {
    const std::string_view number = version == SimVersion::Fs2002   ? "8.0"
                                    : version == SimVersion::Fs2004 ? "9.0"
                                                                    : "10.0";
    std::string key = wow64 ? "Software\\Wow6432Node\\" : "Software\\";
    key += "Microsoft\\Microsoft Games\\Flight Simulator\\";
    key += number;
    return {std::move(key), version == SimVersion::Fsx ? "SetupPath" : "EXE Path"};
}

// A folder with its closing separator, when it fits the folder's 260 bytes.
std::optional<std::string> AsFolder(std::string folder) {
    // The separator is added before the length test, so a 259-byte folder without one becomes 260
    // bytes and is refused, since kMaxPath counts the terminator.
    folder = platform::with_trailing_separator(std::move(folder));
    if (folder.size() >= kMaxPath) return std::nullopt;
    return folder;
}

std::optional<std::string> FromRegistry(SimVersion version, const WineRegistry& registry) {
    // A 64-bit prefix keeps the keys of 32-bit programs below Wow6432Node.
    for (bool wow64 : {false, true}) {
        const RegistryEntry entry = RegistryEntryOf(version, wow64);
        const auto value = registry.MachineString(entry.key, entry.value);
        // A missing, empty or over-long value moves on to the Wow6432Node key.
        if (!value || value->empty() || value->size() >= kMaxPath) continue;
        const auto local = registry.LocalPath(*value);
        // A value that is found decides the result: when its path does not exist on this system,
        // the other key is not tried.
        if (local && platform::path_exists(*local)) return AsFolder(*local);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// program_folder is joined to the file name as it stands, so it must end with a separator. A
// version whose value is empty or too long keeps whatever folder and flag it had.
void LoadSettings(std::string_view program_folder, SimulatorFolders& folders) {
    const auto ini =
        platform::ProfileFile::load(std::string(program_folder) + std::string(kSettingsFileName));
    for (SimVersion version : kAllVersions) {
        std::string value = ini.get(kSection, KeyOf(version), "", kReadRoom);
        if (value.empty() || value.size() >= kMaxPath) continue;
        folders.folder(version) = std::move(value);
        folders.keep(version) = true;
    }
}

std::string FindSimulatorFolder(SimVersion version, const WineRegistry* registry,
                                std::string_view current_folder) {
    if (registry != nullptr) {
        if (auto folder = FromRegistry(version, *registry)) return *folder;
    }
    // A program in a sub-folder of the simulator's main folder finds it as "<folder>/..".
    std::string current(current_folder);
    while (current.size() > 1 && platform::is_separator(current.back())) current.pop_back();
    // Trailing separators are dropped, but never the last remaining character, so a lone separator
    // stays. The parent is kept unresolved, as the folder plus "..", when MODULES exists inside
    // it.
    const std::string parent = current + platform::kSeparator + "..";
    if (platform::path_exists(parent + platform::kSeparator + "MODULES")) {
        if (auto folder = AsFolder(parent)) return *folder;
    }
    // An empty string means that no folder was found.
    return {};
}

bool BrowseForSimulator(SimulatorFolders& folders, platform::UserInteraction& interaction) {
    const std::string chosen = interaction.choose_folder(kBrowseTitle);
    if (chosen.empty()) return false;
    const auto folder = AsFolder(chosen);
    if (!folder) return false;
    // The first program found picks the version, in the order FS9.exe, FS2002.exe, fsx.exe. Only
    // that version's folder and flag change, and a folder holding none of them is refused.
    for (auto [version, program] :
         {std::pair{SimVersion::Fs2004, "FS9.exe"}, std::pair{SimVersion::Fs2002, "FS2002.exe"},
          std::pair{SimVersion::Fsx, "fsx.exe"}}) {
        if (platform::path_exists(*folder + program)) {
            folders.folder(version) = *folder;
            folders.keep(version) = true;
            return true;
        }
    }
    return false;
}

CollectButtons UpdateCollectButtons(const SimulatorFolders& folders) {
    // One flag per version, in the order FS2004, FS2002, FSX, each set when that version's folder
    // is known.
    return {!folders.fs2004.empty(), !folders.fs2002.empty(), !folders.fsx.empty()};
}

bool SaveSettings(std::string_view program_folder, const SimulatorFolders& folders) {
    const std::string path = std::string(program_folder) + std::string(kSettingsFileName);
    // With nothing to keep and no settings file yet, no file is created.
    if (!folders.keep_fs2002 && !folders.keep_fs2004 && !folders.keep_fsx &&
        !platform::path_exists(path)) {
        return true;
    }
    auto ini = platform::ProfileFile::load(path);
    for (SimVersion version : kAllVersions) {
        // Every version's key is written: its folder when kept, and no value otherwise.
        ini.set(kSection, KeyOf(version),
                folders.keep(version) ? std::optional<std::string_view>(folders.folder(version))
                                      : std::nullopt);
    }
    return platform::write_file(path, ini.text());
}

}  // namespace quarnel
