#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/result.h"
#include "platform/single_instance.h"

namespace platform {

namespace {

std::string other_owner(uid_t uid) {
    return "owned by another user (uid " + std::to_string(uid) + ")";
}

// Done when `folder` is a folder (not a link) of this user that nobody else can write;
// otherwise what is wrong with it.
Done own_folder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) return Failure{std::strerror(errno)};
    if (!S_ISDIR(st.st_mode)) return Failure{"not a folder"};
    if (st.st_uid != ::getuid()) return Failure{other_owner(st.st_uid)};
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return Failure{"writable by other users"};
    return done();
}

std::string per_user_path(std::string_view name, std::string_view suffix) {
    return SingleInstance::lock_folder() + std::string(name) + "-" + std::to_string(::getuid()) +
           std::string(suffix);
}

}  // namespace

std::string SingleInstance::lock_folder() {
    if (auto dir = environment_variable("RUNVALE_LOCK_DIR")) {
        return with_trailing_separator(std::move(*dir));
    }
    // A runtime folder kept from another user (after su) is not this user's: it is passed over.
    if (auto dir = environment_variable("XDG_RUNTIME_DIR"); dir && own_folder(*dir)) {
        return with_trailing_separator(std::move(*dir));
    }
    const std::string temp = environment_variable("TMPDIR").value_or("/tmp");
    const std::string folder =
        with_trailing_separator(temp) + "runvale-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);  // an existing one is checked when the lock is taken
    return with_trailing_separator(folder);
}

std::string SingleInstance::channel_name(std::string_view name) {
    return per_user_path(name, ".socket");
}

InstanceClaim SingleInstance::acquire(std::string_view name) {
    InstanceClaim claim;
    claim.path = per_user_path(name, ".lock");
    if (const Done folder = own_folder(folder_of(claim.path)); !folder) {
        claim.reason = "its folder is " + folder.message();
        return claim;
    }
    // No link is followed, and a special file in the lock's place never blocks the open.
    const int fd =
        ::open(claim.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        claim.reason = std::strerror(errno);
        return claim;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        claim.reason = "not a regular file";
    } else if (st.st_uid != ::getuid()) {
        claim.reason = other_owner(st.st_uid);
    } else if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        claim.status = InstanceClaim::Status::Taken;
        claim.lock.emplace(SingleInstance(fd));
        return claim;
    } else if (errno == EWOULDBLOCK) {
        claim.status = InstanceClaim::Status::HeldElsewhere;
    } else {
        claim.reason = std::strerror(errno);
    }
    ::close(fd);
    return claim;
}

SingleInstance::SingleInstance(SingleInstance&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
