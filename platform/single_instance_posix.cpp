#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "platform/paths.h"
#include "platform/single_instance.h"

namespace platform {

std::string SingleInstance::lock_folder() {
    if (const char* dir = std::getenv("RUNVALE_LOCK_DIR"); dir != nullptr && *dir != '\0') {
        return with_trailing_separator(dir);
    }
    if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir != nullptr && *dir != '\0') {
        return with_trailing_separator(dir);
    }
    return "/tmp/";
}

namespace {

std::string per_user_path(std::string_view name, std::string_view suffix) {
    return SingleInstance::lock_folder() + std::string(name) + "-" + std::to_string(::getuid()) +
           std::string(suffix);
}

}  // namespace

std::string SingleInstance::channel_name(std::string_view name) {
    return per_user_path(name, ".socket");
}

std::optional<SingleInstance> SingleInstance::acquire(std::string_view name) {
    const std::string path = per_user_path(name, ".lock");
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return std::nullopt;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return SingleInstance(fd);
}

SingleInstance::SingleInstance(SingleInstance&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
