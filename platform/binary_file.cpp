/*
 * Opens through open_regular_descriptor with no size limit and owns the descriptor it returns,
 * together with the size found at opening. Moving hands both over and leaves the source at -1 and
 * 0, so only one object closes a descriptor; move assignment first closes its own.
 */
#include "platform/binary_file.h"

#include <unistd.h>

#include <utility>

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

}  // namespace platform
