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

}  // namespace platform
