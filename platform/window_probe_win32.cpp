#include <windows.h>

#include "platform/paths.h"
#include "platform/wide_text.h"
#include "platform/window_probe.h"

namespace platform {

namespace {

// The file name of the program that owns a window ("fs9.exe"); empty when it cannot be asked.
std::string program_of(HWND window) {
    DWORD pid = 0;
    ::GetWindowThreadProcessId(window, &pid);
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (process == nullptr) return {};
    wchar_t path[MAX_PATH * 4] = {};
    DWORD size = MAX_PATH * 4;
    const bool known = ::QueryFullProcessImageNameW(process, 0, path, &size) != 0;
    ::CloseHandle(process);
    return known ? file_name_of(narrow(std::wstring_view(path, size))) : std::string();
}

BOOL CALLBACK add_window(HWND window, LPARAM list) {
    DesktopWindow found;
    wchar_t text[512] = {};
    const int title = ::GetWindowTextW(window, text, 512);
    found.title = narrow(std::wstring_view(text, static_cast<size_t>(title > 0 ? title : 0)));
    const int name = ::GetClassNameW(window, text, 512);
    found.class_name = narrow(std::wstring_view(text, static_cast<size_t>(name > 0 ? name : 0)));
    found.instance_name = program_of(window);
    reinterpret_cast<std::vector<DesktopWindow>*>(list)->push_back(std::move(found));
    return TRUE;
}

}  // namespace

std::vector<DesktopWindow> desktop_windows() {
    // The top-level windows, visible or hidden, in their order from the top.
    std::vector<DesktopWindow> windows;
    ::EnumWindows(add_window, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

}  // namespace platform
