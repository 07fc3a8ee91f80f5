// Internal to the platform layer: the entries of one folder as the operating system returns
// them, unsorted (directory.cpp sorts them), and the file operations that differ between the
// systems. One implementation per system.
#pragma once

#include <cstdio>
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

// Whether the file system itself matches names without regard to letter case, so that a path
// needs no resolving.
bool file_names_ignore_case();
// Renames `from` over `to` (both resolved), replacing an existing target in one step.
bool replace(const std::string& from, const std::string& to);
// A new file opened for writing bytes, owned by the caller; null when it cannot be made.
std::FILE* create_for_writing(const std::string& path);
// Writes what the system holds of an open file to the disk.
bool flush_to_disk(std::FILE* file);
// This process's id, and whether a process of that id runs (a process that cannot be asked
// counts as running).
long process_id();
bool process_runs(long pid);

}  // namespace platform::native
