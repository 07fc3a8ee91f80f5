// How the paths on an outside program's command line and in its settings are written: as this
// system names them for our own programs, or as Windows paths through the Wine prefix's drive
// map for a Windows program, whose settings file holds them in code page 1252.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/result.h"
#include "platform/wine.h"

namespace generator {

// The longest path a Windows program can open: MAX_PATH less its closing zero.
inline constexpr size_t kWindowsPathLimit = 259;

class PathForm {
  public:
    // This system's paths, unchanged; `drives` still turns Windows values back.
    PathForm() = default;
    PathForm(platform::DriveMap drives, bool windows)
        : drives_(std::move(drives)), windows_(windows) {}

    bool windows() const { return windows_; }

    // A path of this system as the program reads it. A path that has no Windows form, or one
    // longer than kWindowsPathLimit, fails with "<path>" and why it cannot reach a Windows
    // program, on two lines.
    platform::Result<std::string> path(std::string_view native) const;
    // path() of each, in order; fails as the first path that fails.
    platform::Result<std::vector<std::string>> paths(const std::vector<std::string>& natives) const;
    // A folder value for the program's settings file: path(), in code page 1252 for Windows.
    platform::Result<std::string> settings_value(std::string_view native) const;
    // A folder value of the settings file in either form, as a path of this system; a Windows
    // path on no drive of the map stays as it is.
    std::string native_value(std::string_view value) const;

  private:
    platform::DriveMap drives_;
    bool windows_ = false;
};

}  // namespace generator
