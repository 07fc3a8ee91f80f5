#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/binary_file.h"
#include "platform/paths.h"

namespace platform {

std::optional<BinaryFile> BinaryFile::open(std::string_view path) {
    // An exact match first: a path that opens as written resolves to itself, and a scan that
    // opens thousands of listed files saves a look-up per path component.
    int fd = -1;
    if (path.find('\\') == std::string_view::npos) {
        fd = ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) fd = ::open(resolve_path(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    return BinaryFile(fd);
}

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(std::exchange(other.size_, std::nullopt)) {}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = std::exchange(other.size_, std::nullopt);
    }
    return *this;
}

BinaryFile::~BinaryFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::uint64_t BinaryFile::size() {
    if (!size_) {
        struct stat st {};
        const bool regular = fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
        size_ = regular ? static_cast<std::uint64_t>(st.st_size) : 0;
    }
    return *size_;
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
