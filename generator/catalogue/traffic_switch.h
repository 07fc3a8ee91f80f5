// What the Traffic Switch dialog does to the files of the world scenery folder: switching traffic
// files between their active (".bgl") and inactive (".bgl.bak") forms, and deleting one entry's
// files. Core code: it returns what could not be done and leaves telling the user to the caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generator/catalogue/aircrafts.h"

namespace generator {

enum class TrafficProblemKind : std::uint8_t {
    NotRenamed,  // files: the name, the new name
    NotDeleted,  // files: the name
    BothForms,   // files: the names that are forms of one traffic file; none was switched
};

struct TrafficProblem {
    TrafficProblemKind kind = TrafficProblemKind::NotRenamed;
    std::vector<std::string> files;  // names inside the folder
    bool operator==(const TrafficProblem&) const = default;
};

// Gives every entry the form its mark asks for (`active[i]` for `entries[i]`), in list order:
// a checked entry becomes shown name + ".bgl", an unchecked one shown name + ".bgl.bak",
// replacing an old inactive copy. Entries already in the wanted form are left alone. Entries that
// share a shown name are forms of one file and are all left alone. A failed step is returned and
// the other entries are still applied.
std::vector<TrafficProblem> apply_traffic_marks(std::string_view folder,
                                                const std::vector<TrafficEntry>& entries,
                                                const std::vector<bool>& active);

// Deletes the entry's file and both forms of its shown name, those of them that exist, and no
// other file.
std::vector<TrafficProblem> delete_traffic_entry(std::string_view folder,
                                                 const TrafficEntry& entry);

}  // namespace generator
