// A file opened for reading bytes at any offset, as the scenery readers need it: a few tables
// and records of a file that may hold megabytes of other data. The object owns the handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

class BinaryFile {
  public:
    // Opens a regular file (resolved without regard to case); nothing when it cannot be opened
    // or is a folder, a FIFO, a device or a link to one.
    static std::optional<BinaryFile> open(std::string_view path);
    BinaryFile(BinaryFile&& other) noexcept;
    BinaryFile& operator=(BinaryFile&& other) noexcept;
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;
    ~BinaryFile();

    // The file's size when it was opened.
    std::uint64_t size() const { return size_; }
    // Reads up to out.size() bytes at offset; returns how many were read (fewer at the end of
    // the file or after an error, none beyond it).
    std::size_t read_at(std::uint64_t offset, std::span<std::byte> out);

  private:
    friend class FileFolder;
    BinaryFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

// A folder held open while files of its listing are read: each is opened by its name relative
// to the folder, so a scan of thousands of files looks the folder's path up once, not once per
// file. The object owns the handle.
class FileFolder {
  public:
    // The folder (resolved without regard to case); nothing when it cannot be opened.
    static std::optional<FileFolder> open(std::string_view path);
    FileFolder(FileFolder&& other) noexcept;
    FileFolder& operator=(FileFolder&& other) noexcept;
    FileFolder(const FileFolder&) = delete;
    FileFolder& operator=(const FileFolder&) = delete;
    ~FileFolder();

    // A regular file of the folder by its exact name, as BinaryFile::open opens one.
    std::optional<BinaryFile> open_file(std::string_view name) const;

  private:
    explicit FileFolder(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace platform
