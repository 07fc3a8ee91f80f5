// Helpers of the fuzz targets: a check that stops the fuzzer at once, the input as text lines,
// and a scratch folder for readers that take a path.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

namespace fuzz_support {

inline void check(bool condition) {
    if (!condition) __builtin_trap();
}

inline std::string_view text_of(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut in two at the first "\n--\n": two files for readers that take a pair.
inline std::pair<std::string_view, std::string_view> two_parts(std::string_view text) {
    constexpr std::string_view kCut = "\n--\n";
    const std::size_t at = text.find(kCut);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + kCut.size())};
}

// A folder of this process in memory-backed storage when there is some, made once and
// removed at exit; with a trailing separator.
inline const std::string& scratch_folder() {
    static const std::string folder = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        const auto path = base / ("runvale-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        static const std::filesystem::path remove_at_exit = path;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(remove_at_exit, ignored);
        });
        return path.string() + "/";
    }();
    return folder;
}

// Writes bytes as they are (no line ends added) to a file of the scratch folder; its path.
inline std::string scratch_file(std::string_view name, std::string_view bytes) {
    const std::string path = scratch_folder() + std::string(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    check(platform::write_file(path, bytes));
    return path;
}

}  // namespace fuzz_support
