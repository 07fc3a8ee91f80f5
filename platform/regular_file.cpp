/*
 * Wraps a checked regular-file descriptor in a stdio stream for binary reading.
 */
#include "platform/regular_file.h"

#include <unistd.h>

#include <cstdio>

namespace platform {

std::FILE* open_regular_stream(std::string_view path, std::uint64_t max_size) {
    const auto opened = open_regular_descriptor(path, max_size);
    if (!opened) return nullptr;
    std::FILE* file = ::fdopen(opened->fd, "rb");
    // A failed fdopen leaves the descriptor open, so it is closed here.
    if (file == nullptr) ::close(opened->fd);
    return file;
}

}  // namespace platform
