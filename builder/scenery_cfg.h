// Scenery.cfg as the simulator reads it: a profile file in single bytes, or in UTF-16 (either
// byte order) or UTF-8 when it begins with the byte-order mark that another tool saved it
// with; its areas Area.001 to Area.599 in number order, each with its "Local" folder, which is
// below the simulator folder unless it is absolute ("D:\Addons\...", or a path of this system),
// where it is read where it points.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wine.h"

namespace quarnel {

// The file's text as single bytes: UTF-16 with its mark is decoded to UTF-8 (the form file
// names take here; a lone surrogate becomes U+FFFD), a UTF-8 mark is dropped, anything else
// stays as it is.
std::string DecodeSceneryCfgText(std::string_view bytes);

struct SceneryCfgArea {
    unsigned number = 0;  // 1 to 599
    std::string local;    // the "Local" value, not empty
    bool operator==(const SceneryCfgArea&) const = default;
};

// The areas of a Scenery.cfg's bytes that have a "Local" value, in number order.
std::vector<SceneryCfgArea> ReadSceneryCfgAreas(std::string_view bytes);

// The scenery folder of an area (ending with a separator): the simulator folder + the value +
// "\scenery\"; an absolute value stands alone, a Windows one ("X:\...") through the drive map
// of the simulator's Wine prefix. Nothing when the value's drive is not on the map.
std::optional<std::string> AreaSceneryFolder(std::string_view simulator_folder,
                                             std::string_view local,
                                             const platform::DriveMap& drives);

}  // namespace quarnel
