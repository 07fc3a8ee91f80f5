#include <windows.h>

#include <string>

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/wide_text.h"

namespace platform {

std::string executable_folder() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return current_folder();
        if (n < buffer.size()) {
            buffer.resize(n);
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    return folder_of(narrow(buffer));
}

std::string folder_to_start_choosing() {
    return with_trailing_separator(environment_variable("SystemDrive").value_or("C:"));
}

}  // namespace platform
