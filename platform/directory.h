// Folder listings and file operations. Listings come sorted by name without regard to letter
// case, so every "in listing order" walk is the same on every machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/binary_file.h"

namespace platform {

struct DirEntry {
    std::string name;
    bool is_directory = false;
    std::uint64_t size = 0;
    bool operator==(const DirEntry&) const = default;
};

// Whether a listing fills in DirEntry::size, which costs a look-up per file.
enum class EntrySizes { Read, Skip };

// The entries of a folder (without "." and ".."), sorted by case-folded name; empty when the
// folder cannot be read.
std::vector<DirEntry> list_directory(std::string_view folder, EntrySizes sizes = EntrySizes::Read);

// The entries whose names match a wildcard pattern ('*' any run, '?' one character), case
// ignored, in listing order.
std::vector<DirEntry> list_matching(std::string_view folder, std::string_view pattern,
                                    EntrySizes sizes = EntrySizes::Read);

bool wildcard_match(std::string_view pattern, std::string_view name);

// A folder held open while its files are read: its listing, and the files of the listing
// opened by name relative to it, so that a scan of thousands of files looks the folder's path
// up once, not once per file. The object owns the handle.
class FileFolder {
  public:
    // The folder (resolved without regard to case); nothing when it cannot be opened.
    static std::optional<FileFolder> open(std::string_view path);
    FileFolder(FileFolder&& other) noexcept;
    FileFolder& operator=(FileFolder&& other) noexcept;
    FileFolder(const FileFolder&) = delete;
    FileFolder& operator=(const FileFolder&) = delete;
    ~FileFolder();

    // The entries whose names match a wildcard pattern, as list_matching lists them.
    std::vector<DirEntry> list_matching(std::string_view pattern,
                                        EntrySizes sizes = EntrySizes::Read) const;
    // A regular file of the folder by its exact name, as BinaryFile::open opens one.
    std::optional<BinaryFile> open_file(std::string_view name) const;

  private:
    explicit FileFolder(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// What tells one version of a file from another: which file it is, its size and when it was
// last changed. A file written anew, in place or renamed over the old one, gets another stamp.
struct FileStamp {
    bool regular = false;  // a regular file (a link counts as what it points to)
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified_ns = 0;  // content changed
    std::int64_t changed_ns = 0;   // content or entry changed
    bool operator==(const FileStamp&) const = default;
};
// The stamp of whatever the path names; nothing when there is nothing there.
std::optional<FileStamp> file_stamp(std::string_view path);

// What lies at a path that a new file must not replace, as a phrase for a message ("a symbolic
// link", "a folder", "a FIFO", "a device", "a socket", "this running program"); nothing when
// the path is free or names a regular file that is not this program.
std::optional<std::string> not_replaceable(std::string_view path);

// Renames a file. Fails when the target exists as another file (a change of letter case
// alone is allowed).
bool rename_file(std::string_view from, std::string_view to);
// Renames a file over its target, replacing the target in one step.
bool replace_file(std::string_view from, std::string_view to);
// Deletes one file; false when it did not exist or could not be deleted.
bool remove_file(std::string_view path);
// Deletes the files of a folder that match a wildcard pattern; returns how many went.
int remove_matching(std::string_view folder, std::string_view pattern);
// Creates a folder and its parents; true when it exists afterwards.
bool make_directories(std::string_view path);

}  // namespace platform
