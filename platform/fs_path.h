// Internal to the platform layer: the standard library's paths made from and read back as the
// UTF-8 text every program keeps its paths in (a path made from plain char text would be read in
// the system's ANSI code page on Windows).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline std::filesystem::path fs_path(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string fs_text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace platform
