#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/binary_file.h"
#include "platform/regular_file.h"

namespace platform {

std::optional<BinaryFile> BinaryFile::open(std::string_view path) {
    const auto opened = open_regular_descriptor(path, kNoSizeLimit);
    if (!opened) return std::nullopt;
    return BinaryFile(opened->fd, opened->size);
}

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(std::exchange(other.size_, 0)) {}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

BinaryFile::~BinaryFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t BinaryFile::read_at(std::uint64_t offset, std::span<std::byte> out) {
    std::size_t done = 0;
    while (done < out.size() && fd_ >= 0) {
        const std::uint64_t at = offset + done;
        if (at > static_cast<std::uint64_t>(INT64_MAX)) break;
        const ssize_t n =
            ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

}  // namespace platform
