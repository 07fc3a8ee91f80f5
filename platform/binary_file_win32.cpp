/*
 * The Windows form of BinaryFile keeps the same descriptor ownership, closing through the C
 * runtime's _close. read_at goes through ReadFile on the operating system handle behind the
 * descriptor, and each request carries its own offset.
 */
#include <windows.h>

#include <io.h>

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
        if (fd_ >= 0) ::_close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

BinaryFile::~BinaryFile() {
    if (fd_ >= 0) ::_close(fd_);
}

std::size_t BinaryFile::read_at(std::uint64_t offset, std::span<std::byte> out) {
    if (fd_ < 0) return 0;
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd_));
    // With no usable handle behind the descriptor, nothing is read.
    if (handle == INVALID_HANDLE_VALUE) return 0;
    std::size_t done = 0;
    while (done < out.size()) {
        const std::uint64_t at = offset + done;
        // The offset of the read goes with it, as pread's does.
        OVERLAPPED where{};
        where.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
        where.OffsetHigh = static_cast<DWORD>(at >> 32);
        const std::size_t left = out.size() - done;
        // ReadFile takes a DWORD count, so each request is capped at 0x40000000 bytes; reading 3
        // GiB takes at least three requests.
        const DWORD want = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
        DWORD n = 0;
        // A failed read or a read of zero bytes, the end of the file, ends the loop with what was
        // read so far.
        if (::ReadFile(handle, out.data() + done, want, &n, &where) == 0 || n == 0) break;
        done += n;
    }
    return done;
}

}  // namespace platform
