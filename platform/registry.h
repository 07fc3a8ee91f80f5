// The system registry of the simulators' home platform. Under Wine the registry is a file of
// the prefix, which its readers open themselves; this is the registry of the system the program
// runs on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A string value of a key below HKEY_LOCAL_MACHINE (key and value name matched without regard
// to letter case), as UTF-8; nothing when the key or the value is missing or not a string, and
// always nothing where the system has no registry (Linux).
std::optional<std::string> machine_registry_string(std::string_view key, std::string_view value);

}  // namespace platform
