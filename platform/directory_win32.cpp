/*
 * Implements the same folder and file operations with Win32 calls: listings from a
 * FindFirstFileExW search, stamps from a handle opened only to read its information, and replacing
 * renames from MoveFileExW. Text is converted between UTF-8 and UTF-16 by wide and narrow.
 * FileFolder holds a C runtime descriptor; its listing turns the descriptor back into a path and
 * searches that.
 */
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <utility>

#include "platform/directory_native.h"
#include "platform/regular_file.h"
#include "platform/wide_text.h"

namespace platform::native {

namespace {

// Closes the search on every return path.
struct SearchHandle {
    HANDLE handle;
    ~SearchHandle() {
        if (handle != INVALID_HANDLE_VALUE) ::FindClose(handle);
    }
};

std::uint64_t size_of(const WIN32_FIND_DATAW& data) {
    // The size comes in two 32-bit halves; high 1 and low 5 give 4294967301.
    return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// The sizes choice is ignored: the search reports sizes anyway, so every non-folder gets one.
std::vector<DirEntry> read_wide_folder(std::wstring folder, EntrySizes) {
    std::vector<DirEntry> entries;
    if (folder.empty()) folder = L".";
    // Example: "C:\data" becomes "C:\data\*", matching every entry; an empty path becomes ".\*".
    if (folder.back() != L'\\' && folder.back() != L'/') folder.push_back(L'\\');
    folder.push_back(L'*');
    WIN32_FIND_DATAW data;
    // The search gives each entry's kind and size at once: no look-up per entry.
    SearchHandle search{::FindFirstFileExW(folder.c_str(), FindExInfoBasic, &data,
                                           FindExSearchNameMatch, nullptr, 0)};
    if (search.handle == INVALID_HANDLE_VALUE) return entries;
    do {
        const std::wstring_view name(data.cFileName);
        // continue in a do loop jumps to the FindNextFileW test, so skipped names still advance
        // the search.
        if (name == L"." || name == L"..") continue;
        DirEntry e;
        e.name = narrow(name);
        e.is_directory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (!e.is_directory) e.size = size_of(data);
        entries.push_back(std::move(e));
    } while (::FindNextFileW(search.handle, &data));
    return entries;
}

std::int64_t nanoseconds(const FILETIME& time) {
    const auto ticks = (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    // FILETIME counts 100-nanosecond ticks from its own epoch, which the result keeps.
    return static_cast<std::int64_t>(ticks) * 100;
}

}  // namespace

std::vector<DirEntry> read_folder(const std::string& folder, EntrySizes sizes) {
    return read_wide_folder(wide(folder), sizes);
}

std::vector<DirEntry> read_open_folder(int folder, EntrySizes sizes) {
    const std::wstring path = platform::path_of_descriptor(folder);
    // An empty path means the descriptor's path was not found, so the listing is empty.
    if (path.empty()) return {};
    return read_wide_folder(path, sizes);
}

std::optional<FileStamp> stamp_of(const std::string& path) {
    // Access 0 asks for attributes only; backup semantics lets folders open too, and the share
    // flags let others keep the file open.
    const HANDLE file =
        ::CreateFileW(wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    const bool read = ::GetFileInformationByHandle(file, &info) != 0;
    ::CloseHandle(file);
    if (!read) return std::nullopt;
    FileStamp stamp;
    // Whatever is not a folder counts as regular; the volume serial and the file index stand for
    // device and inode.
    stamp.regular = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    stamp.modified_ns = nanoseconds(info.ftLastWriteTime);
    // Windows keeps no time of the entry's last change; a file renamed over another has
    // another index, which tells the versions apart.
    stamp.changed_ns = stamp.modified_ns;
    return stamp;
}

bool file_names_ignore_case() {
    return true;
}

bool replace(const std::string& from, const std::string& to) {
    return ::MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::FILE* create_for_writing(const std::string& path) {
    // The 'N' mode keeps the stream's handle from being inherited by child processes.
    return ::_wfopen(wide(path).c_str(), L"wbN");
}

bool flush_to_disk(std::FILE* file) {
    return ::_commit(::_fileno(file)) == 0;
}

long process_id() {
    return static_cast<long>(::GetCurrentProcessId());
}

bool process_runs(long pid) {
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    // ERROR_INVALID_PARAMETER means no process has that id; any other failure, such as denied
    // access, counts as running.
    if (process == nullptr) return ::GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    // An exit code that cannot be read also counts as running.
    const bool running = ::GetExitCodeProcess(process, &code) == 0 || code == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
}

}  // namespace platform::native

namespace platform {

std::optional<FileFolder> FileFolder::open(std::string_view path) {
    const auto fd = open_folder_descriptor(path);
    if (!fd) return std::nullopt;
    return FileFolder(*fd);
}

FileFolder::FileFolder(FileFolder&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileFolder& FileFolder::operator=(FileFolder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::_close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileFolder::~FileFolder() {
    if (fd_ >= 0) ::_close(fd_);
}

std::optional<BinaryFile> FileFolder::open_file(std::string_view name) const {
    const auto opened = open_regular_descriptor_in(fd_, name, kNoSizeLimit);
    if (!opened) return std::nullopt;
    return BinaryFile(opened->fd, opened->size);
}

}  // namespace platform
