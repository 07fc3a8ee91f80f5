// The generator's fixed texts that both editions share: the title of its refusals and the
// messages about working files. The texts that differ per edition live in Edition.
#pragma once

#include <string>
#include <string_view>

namespace generator {

inline constexpr std::string_view kBreakTitle = "Break";

// "<path> not found ! "
inline std::string not_found(std::string_view path) {
    return std::string(path) + " not found ! ";
}

// "<path> could not be written ! "
inline std::string could_not_be_written(std::string_view path) {
    return std::string(path) + " could not be written ! ";
}

}  // namespace generator
