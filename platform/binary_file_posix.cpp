/*
 * Reads with pread, which takes the offset with each call, until the span is full, the file ends
 * (a read of 0) or an error other than an interrupted call occurs; an offset past INT64_MAX, which
 * off_t cannot hold, stops it.
 */
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/binary_file.h"

namespace platform {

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
