/*
 * Reads folders and file facts with POSIX calls: readdir listings that call fstatat for an entry
 * only when its kind is unknown or a size is wanted, stat-based stamps, and a FileFolder that owns
 * a folder descriptor and opens files relative to it.
 */
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/directory_native.h"
#include "platform/regular_file.h"

namespace platform::native {

namespace {

// Closes the folder on every return path.
struct FolderHandle {
    DIR* dir;
    ~FolderHandle() {
        if (dir != nullptr) ::closedir(dir);
    }
};

// The entries of an open folder, read from its start.
std::vector<DirEntry> read_entries(const FolderHandle& handle, EntrySizes sizes) {
    std::vector<DirEntry> entries;
    if (handle.dir == nullptr) return entries;
    const int fd = ::dirfd(handle.dir);
    while (const dirent* d = ::readdir(handle.dir)) {
        if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0) continue;
        DirEntry e;
        e.name = d->d_name;
        // The kind is in the listing itself unless the file system leaves it out or the entry is
        // a link; only then, or for a size, is the entry looked up.
        const bool known = d->d_type != DT_UNKNOWN && d->d_type != DT_LNK;
        e.is_directory = d->d_type == DT_DIR;
        // With Skip, a plain file or folder needs no call; with Read, every entry but a folder is
        // looked up. A link is always looked up, and fstatat follows it, so it counts as what it
        // points to.
        if (!known || (sizes == EntrySizes::Read && d->d_type != DT_DIR)) {
            struct stat st {};
            if (::fstatat(fd, d->d_name, &st, 0) == 0) {
                e.is_directory = S_ISDIR(st.st_mode);
                if (sizes == EntrySizes::Read && !e.is_directory) {
                    e.size = static_cast<std::uint64_t>(st.st_size);
                }
            } else {
                // An entry gone since the listing, or a link leading nowhere, counts as a file of
                // size 0.
                e.is_directory = false;
            }
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace

std::vector<DirEntry> read_folder(const std::string& folder, EntrySizes sizes) {
    // An empty path lists the current folder.
    return read_entries(FolderHandle{::opendir(folder.empty() ? "." : folder.c_str())}, sizes);
}

std::vector<DirEntry> read_open_folder(int folder, EntrySizes sizes) {
    // The listing reads through a copy of the descriptor, from the folder's start, and closes
    // only the copy.
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return {};
    FolderHandle handle{::fdopendir(copy)};
    if (handle.dir == nullptr) {
        ::close(copy);
        return {};
    }
    ::rewinddir(handle.dir);
    return read_entries(handle, sizes);
}

std::optional<FileStamp> stamp_of(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    const auto ns = [](const timespec& t) {
        // Example: 2 s and 5 ns give 2000000005.
        return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    FileStamp stamp;
    stamp.regular = S_ISREG(st.st_mode);
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    stamp.modified_ns = ns(st.st_mtim);
    stamp.changed_ns = ns(st.st_ctim);
    return stamp;
}

bool file_names_ignore_case() {
    return false;
}

bool replace(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::FILE* create_for_writing(const std::string& path) {
    return std::fopen(path.c_str(), "wb");
}

bool flush_to_disk(std::FILE* file) {
    return ::fsync(::fileno(file)) == 0;
}

long process_id() {
    return static_cast<long>(::getpid());
}

bool process_runs(long pid) {
    // Signal 0 only checks; any error but ESRCH, such as EPERM for another user's process, counts
    // as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace platform::native

namespace platform {

std::optional<FileFolder> FileFolder::open(std::string_view path) {
    const auto fd = open_folder_descriptor(path);
    if (!fd) return std::nullopt;
    return FileFolder(*fd);
}

// The moved-from object keeps -1, so its destructor closes nothing and the descriptor is closed
// once.
FileFolder::FileFolder(FileFolder&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileFolder& FileFolder::operator=(FileFolder&& other) noexcept {
    // The self check keeps self-assignment from closing the descriptor it would then take.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileFolder::~FileFolder() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<BinaryFile> FileFolder::open_file(std::string_view name) const {
    const auto opened = open_regular_descriptor_in(fd_, name, kNoSizeLimit);
    if (!opened) return std::nullopt;
    return BinaryFile(opened->fd, opened->size);
}

}  // namespace platform
