/*
 * Windows versions of the executable, fonts and start-folder queries, built on the wide-character
 * system calls and narrowed to text.
 */
#include <windows.h>

#include <string>

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/wide_text.h"

namespace platform {

// A running program's file cannot be replaced on Windows: its module path names it throughout.
std::string executable_path() {
    std::wstring buffer(MAX_PATH, L'\0');
    // GetModuleFileNameW returns the full buffer size when the name was cut short, so the buffer
    // doubles until the name fits with room to spare.
    for (;;) {
        const DWORD n =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        if (n < buffer.size()) {
            buffer.resize(n);
            return narrow(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string executable_folder() {
    const std::string program = executable_path();
    return program.empty() ? current_folder() : folder_of(program);
}

std::optional<std::string> system_fonts_folder() {
    wchar_t windows[MAX_PATH];
    const UINT n = ::GetWindowsDirectoryW(windows, MAX_PATH);
    // A result of MAX_PATH or more is the size the folder name would need, so that name did not
    // fit.
    if (n == 0 || n >= MAX_PATH) return std::nullopt;
    return join_path(narrow(std::wstring(windows, n)), "Fonts");
}

std::string folder_to_start_choosing() {
    // With SystemDrive unset this falls back to "C:"; the separator is added in either case.
    return with_trailing_separator(environment_variable("SystemDrive").value_or("C:"));
}

}  // namespace platform
