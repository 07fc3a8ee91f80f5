// Internal to the platform layer: the entries of one folder as the operating system returns
// them, unsorted; directory.cpp sorts them. One implementation per system.
#pragma once

#include <string>
#include <vector>

#include "platform/directory.h"

namespace platform::native {

// The entries of a folder already resolved (without "." and ".."); empty when it cannot be read.
// A symbolic link counts as what it points to.
std::vector<DirEntry> read_folder(const std::string& folder, EntrySizes sizes);
// The same for a folder held open by a descriptor (which stays open).
std::vector<DirEntry> read_open_folder(int folder, EntrySizes sizes);

// The stamp of a path already resolved; nothing when it does not exist.
std::optional<FileStamp> stamp_of(const std::string& path);

}  // namespace platform::native
