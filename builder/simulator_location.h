// Where the simulators are: the FS2002, FS2004 and FSX main folders, from Quarnel.ini in the
// program folder, else from the simulator's registry entry (the user's Wine registry here), else
// from the folder above the program; and which of them Quarnel.ini remembers. Program-wide state
// owned by the front end, used on its window thread.
#pragma once

#include <string>
#include <string_view>

#include "builder/collection_run.h"
#include "builder/wine_registry.h"
#include "platform/interaction.h"

namespace quarnel {

struct SimulatorFolders {
    std::string fs2002;  // ends with a separator; empty when not found
    std::string fs2004;
    std::string fsx;
    bool keep_fs2002 = false;  // came from Quarnel.ini or the folder chooser: saved on exit
    bool keep_fs2004 = false;
    bool keep_fsx = false;

    std::string& folder(SimVersion version) {
        return version == SimVersion::Fs2002   ? fs2002
               : version == SimVersion::Fs2004 ? fs2004
                                               : fsx;
    }
    const std::string& folder(SimVersion version) const {
        return version == SimVersion::Fs2002   ? fs2002
               : version == SimVersion::Fs2004 ? fs2004
                                               : fsx;
    }
    bool& keep(SimVersion version) {
        return version == SimVersion::Fs2002   ? keep_fs2002
               : version == SimVersion::Fs2004 ? keep_fs2004
                                               : keep_fsx;
    }
    bool keep(SimVersion version) const {
        return const_cast<SimulatorFolders&>(*this).keep(version);
    }
    bool operator==(const SimulatorFolders&) const = default;
};

// The versions in the order Quarnel looks for them and lists them.
inline constexpr SimVersion kAllVersions[] = {SimVersion::Fs2002, SimVersion::Fs2004,
                                              SimVersion::Fsx};

inline constexpr std::string_view kSettingsFileName = "Quarnel.ini";
inline constexpr std::string_view kBrowseTitle =
    "Please locate the main folder for FSX, FS2004 or FS2002";

// Reads FS2002Folder, FS2004Folder and FSXFolder of section General of the program folder's
// Quarnel.ini; a value that is not empty (and fits the 259 characters of a folder) becomes the
// folder as it stands and sets its keep flag.
void LoadSettings(std::string_view program_folder, SimulatorFolders& folders);

// The version's folder from its registry value ("EXE Path"; FSX: "SetupPath") when it names an
// existing folder, else the folder above `current_folder` when that holds MODULES; with a
// separator at its end.
// Empty when neither gives one. `registry` may be null (no registry on this machine).
std::string FindSimulatorFolder(SimVersion version, const WineRegistry* registry,
                                std::string_view current_folder);

// Asks the user for a folder; one that holds FS9.exe becomes the FS2004 folder, else one that
// holds FS2002.exe the FS2002 folder, else one that holds fsx.exe the FSX folder, with its keep
// flag set. True when a folder changed.
bool BrowseForSimulator(SimulatorFolders& folders, platform::UserInteraction& interaction);

// The enabled state of the Collect actions: each exactly when its folder is known.
struct CollectButtons {
    bool collect_fs2004 = false;
    bool collect_fs2002 = false;
    bool collect_fsx = false;
    bool operator==(const CollectButtons&) const = default;
};
CollectButtons UpdateCollectButtons(const SimulatorFolders& folders);

// Writes each kept folder to Quarnel.ini and removes the key of each other one. A missing file
// is not created only to remove keys. False when the file could not be written.
bool SaveSettings(std::string_view program_folder, const SimulatorFolders& folders);

}  // namespace quarnel
