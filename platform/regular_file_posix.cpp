#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/paths.h"
#include "platform/regular_file.h"

namespace platform {

namespace {

// O_NONBLOCK keeps the open of a FIFO without a writer from waiting for one.
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

int open_nonblocking(const std::string& path) {
    return ::open(path.c_str(), kOpenFlags);
}

// The descriptor and size of what `fd` names when it is a regular file of at most max_size
// bytes, in blocking mode; else nothing, and the descriptor is closed.
std::optional<RegularDescriptor> regular_or_closed(int fd, std::uint64_t max_size) {
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // O_NONBLOCK is the only status flag the open set; clearing all of them clears it.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uint64_t>(st.st_size) > max_size || ::fcntl(fd, F_SETFL, 0) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return RegularDescriptor{fd, static_cast<std::uint64_t>(st.st_size)};
}

}  // namespace

std::optional<RegularDescriptor> open_regular_descriptor(std::string_view path,
                                                         std::uint64_t max_size) {
    // An exact match first: a path that opens as written resolves to itself, and a scan that
    // opens thousands of listed files saves a look-up per path component.
    int fd = -1;
    if (path.find('\\') == std::string_view::npos) fd = open_nonblocking(std::string(path));
    if (fd < 0) fd = open_nonblocking(resolve_path(path));
    return regular_or_closed(fd, max_size);
}

std::optional<RegularDescriptor> open_regular_descriptor_in(int folder, std::string_view name,
                                                            std::uint64_t max_size) {
    // A name with a separator (or a NUL byte) is not one entry of the folder.
    if (name.empty() ||
        name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        return std::nullopt;
    }
    return regular_or_closed(::openat(folder, std::string(name).c_str(), kOpenFlags), max_size);
}

std::optional<int> open_folder_descriptor(std::string_view path) {
    const int fd = ::open(resolve_path(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    return fd;
}

}  // namespace platform
