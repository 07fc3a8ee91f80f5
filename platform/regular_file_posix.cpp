#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/paths.h"
#include "platform/regular_file.h"

namespace platform {

namespace {

// O_NONBLOCK keeps the open of a FIFO without a writer from waiting for one.
int open_nonblocking(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

int open_regular_descriptor(std::string_view path, std::uint64_t max_size) {
    // An exact match first: a path that opens as written resolves to itself, and a scan that
    // opens thousands of listed files saves a look-up per path component.
    int fd = -1;
    if (path.find('\\') == std::string_view::npos) fd = open_nonblocking(std::string(path));
    if (fd < 0) fd = open_nonblocking(resolve_path(path));
    if (fd < 0) return -1;
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uint64_t>(st.st_size) > max_size || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::FILE* open_regular_stream(std::string_view path, std::uint64_t max_size) {
    const int fd = open_regular_descriptor(path, max_size);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) ::close(fd);
    return file;
}

}  // namespace platform
