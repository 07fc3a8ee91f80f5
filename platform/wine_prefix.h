// Which Wine prefix is meant, by the rules every program here shares: the prefix is WINEPREFIX
// when set (an absolute path), else ~/.wine; a path inside a prefix's drive_c belongs to that
// prefix, and a Windows program run on such a path runs in it unless WINEPREFIX names another.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

// WINEPREFIX when set, as written; else ~/.wine of HOME. A failure when WINEPREFIX is not an
// absolute path (Wine refuses one) or when neither variable is set.
Result<std::string> wine_prefix();

// The prefix whose drive_c holds `path`: the folder above the path's last "drive_c" component,
// or its last "dosdevices" component (whose drive links lead into drive_c), letter case
// ignored. The path is looked at as written ('\' read as a separator, made absolute), then with
// its links resolved as far as it exists; nothing when neither lies in a prefix.
std::optional<std::string> prefix_holding(std::string_view path);

// The prefix for Windows programs that work on `path`: WINEPREFIX when set, else the prefix
// holding the path, else ~/.wine; the failures of wine_prefix().
Result<std::string> wine_prefix_for(std::string_view path);

}  // namespace platform
