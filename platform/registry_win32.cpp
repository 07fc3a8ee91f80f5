#include <windows.h>

#include "platform/registry.h"
#include "platform/wide_text.h"

namespace platform {

std::optional<std::string> machine_registry_string(std::string_view key, std::string_view value) {
    // The 64-bit view: a 32-bit program's keys are below Software\Wow6432Node there, and the
    // caller names that key itself.
    HKEY opened = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, wide(key).c_str(), 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY,
                        &opened) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const std::wstring name = wide(value);
    DWORD type = 0;
    DWORD bytes = 0;
    std::optional<std::string> result;
    if (::RegQueryValueExW(opened, name.c_str(), nullptr, &type, nullptr, &bytes) ==
            ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ)) {
        std::wstring data(bytes / sizeof(wchar_t) + 1, L'\0');
        DWORD size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        if (::RegQueryValueExW(opened, name.c_str(), nullptr, &type,
                               reinterpret_cast<BYTE*>(data.data()), &size) == ERROR_SUCCESS) {
            // The stored text may or may not end in its NUL.
            data.resize(size / sizeof(wchar_t));
            while (!data.empty() && data.back() == L'\0') data.pop_back();
            result = narrow(data);
        }
    }
    ::RegCloseKey(opened);
    return result;
}

}  // namespace platform
