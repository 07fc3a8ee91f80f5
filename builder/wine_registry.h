// The machine registry of the simulators' home platform: on Linux as Wine keeps it for the user,
// the text file system.reg (HKEY_LOCAL_MACHINE) of a prefix folder, whose dosdevices folder maps
// drive letters to folders (read once when opened); on Windows the system's registry itself.
// Used on one thread at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnel {

class WineRegistry {
  public:
    // The registry of a prefix folder; nothing when it holds no readable system.reg.
    static std::optional<WineRegistry> Open(std::string_view prefix);
    // On Windows the system's registry; elsewhere the registry of platform::wine_prefix()
    // (WINEPREFIX, else ~/.wine), nothing when there is no such prefix or no registry there.
    static std::optional<WineRegistry> FromEnvironment();

    // A string value of a key below HKEY_LOCAL_MACHINE (key and value name matched without
    // regard to letter case); nothing when the key or the value is missing or not a string.
    std::optional<std::string> MachineString(std::string_view key, std::string_view value) const;

    // The local path of a Windows path with a drive letter ("C:\FS9" gives
    // <prefix>/dosdevices/c:/FS9, spelt as on disk where it exists; on Windows the path itself);
    // nothing for any other path.
    std::optional<std::string> LocalPath(std::string_view windows_path) const;

  private:
    WineRegistry(std::string prefix, std::string text, bool system)
        : prefix_(std::move(prefix)), text_(std::move(text)), system_(system) {}
    std::string prefix_;   // ends with a separator
    std::string text_;     // system.reg
    bool system_ = false;  // the system's own registry (Windows): prefix_ and text_ are empty
};

}  // namespace quarnel
