/*
 * Opens files for reading on Windows as C runtime descriptors, taking only regular disk files
 * within a size limit, and opens folders as descriptors too. Each path goes through resolve_path
 * and wide before CreateFileW. The Win32 handle is then handed to _open_osfhandle, after which the
 * descriptor owns it, so every failure before that step closes the handle itself.
 * open_regular_stream wraps the descriptor in a FILE, and open_regular_descriptor_in joins one
 * entry name onto the path of a folder descriptor.
 */
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <string>

#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/wide_text.h"

namespace platform {

namespace {

// A descriptor of a regular file of at most max_size bytes, opened by its wide path; nothing
// for anything else (a folder, a device such as NUL or CON, a pipe).
std::optional<RegularDescriptor> open_regular(const std::wstring& path, std::uint64_t max_size) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    LARGE_INTEGER size{};
    // GetFileType turns away devices and pipes, which CreateFileW opens like files; a negative
    // size counts as unreadable, and with max_size 100 a 101-byte file fails.
    if (::GetFileType(file) != FILE_TYPE_DISK || ::GetFileSizeEx(file, &size) == 0 ||
        size.QuadPart < 0 || static_cast<std::uint64_t>(size.QuadPart) > max_size) {
        ::CloseHandle(file);
        return std::nullopt;
    }
    // From here on, the descriptor owns the handle, so closing fd closes it and CloseHandle is
    // needed only when this call fails.
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(file);
        return std::nullopt;
    }
    return RegularDescriptor{fd, static_cast<std::uint64_t>(size.QuadPart)};
}

}  // namespace

std::optional<RegularDescriptor> open_regular_descriptor(std::string_view path,
                                                         std::uint64_t max_size) {
    // An embedded NUL would cut the wide path short at c_str and name another file than the one
    // asked for.
    if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
    return open_regular(wide(resolve_path(path)), max_size);
}

std::optional<RegularDescriptor> open_regular_descriptor_in(int folder, std::string_view name,
                                                            std::uint64_t max_size) {
    // A name with a separator (or a NUL byte, or a stream's colon) is not one entry of the folder.
    if (name.empty() ||
        name.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos) {
        return std::nullopt;
    }
    std::wstring path = path_of_descriptor(folder);
    if (path.empty()) return std::nullopt;
    // A folder path already ending in a separator, such as "C:\", is not given a second one.
    if (path.back() != L'\\') path.push_back(L'\\');
    return open_regular(path + wide(name), max_size);
}

std::optional<int> open_folder_descriptor(std::string_view path) {
    // Without FILE_FLAG_BACKUP_SEMANTICS, CreateFileW does not open a folder at all.
    const HANDLE folder =
        ::CreateFileW(wide(resolve_path(path)).c_str(), FILE_LIST_DIRECTORY,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    // The attribute test turns away a regular file found at the path.
    if (::GetFileInformationByHandle(folder, &info) == 0 ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        ::CloseHandle(folder);
        return std::nullopt;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(folder), _O_RDONLY);
    if (fd < 0) {
        ::CloseHandle(folder);
        return std::nullopt;
    }
    return fd;
}

std::FILE* open_regular_stream(std::string_view path, std::uint64_t max_size) {
    const auto opened = open_regular_descriptor(path, max_size);
    if (!opened) return nullptr;
    std::FILE* file = ::_fdopen(opened->fd, "rb");
    // When _fdopen fails the descriptor is still open and is closed here; on success the FILE owns
    // it and fclose closes it.
    if (file == nullptr) ::_close(opened->fd);
    return file;
}

}  // namespace platform
