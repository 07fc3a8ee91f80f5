/*
 * Creates a uniquely named folder under the system temporary folder and hands out paths inside it.
 * The stored path keeps a trailing separator so file, write and mkdir can join names onto it. The
 * destructor removes the whole tree and ignores errors.
 */
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/fs_path.h"
#include "platform/paths.h"

namespace test_support {

namespace fs = std::filesystem;

namespace {

// The path with '/' written as the native separator; a '\\' on Linux is part of a name.
std::string with_native_slashes(std::string path) {
    for (char& c : path) {
        if (c == '/') c = platform::kSeparator;
    }
    return path;
}

}  // namespace

TempDir::TempDir(std::string_view prefix) {
    std::random_device rd;
    // Up to 100 random names are tried; create_directory reports false when the name already
    // exists, so a clash moves on to the next draw.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / (std::string(prefix) + "-" + std::to_string(rd()));
        std::error_code ec;
        if (fs::create_directory(candidate, ec)) {
            path_ = platform::fs_text(candidate) + platform::kSeparator;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(platform::fs_path(path_), ec);
}

std::string TempDir::file(std::string_view relative) const {
    const fs::path p = platform::fs_path(path_) / platform::fs_path(relative);
    std::error_code ec;
    // Parent folders are made so a later write can open the file; a failure here is not reported.
    fs::create_directories(p.parent_path(), ec);
    return with_native_slashes(platform::fs_text(p));
}

std::string TempDir::write(std::string_view relative, std::string_view bytes) const {
    const std::string p = file(relative);
    std::ofstream out(platform::fs_path(p), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
}

std::string TempDir::mkdir(std::string_view relative) const {
    const fs::path p = platform::fs_path(path_) / platform::fs_path(relative);
    // Unlike file(), this overload throws when the folder cannot be made.
    fs::create_directories(p);
    return platform::with_trailing_separator(with_native_slashes(platform::fs_text(p)));
}

std::string slurp(std::string_view path) {
    std::ifstream in{platform::fs_path(path), std::ios::binary};
    if (!in) return "<missing>";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string test_binary_folder() {
    return platform::executable_folder();
}

}  // namespace test_support
