/*
 * Attaches the parent's console only when a standard handle is missing, then reopens just the
 * missing streams on the console devices, with output unbuffered so it shows at once.
 */
#include <windows.h>

#include <cstdio>

#include "platform/console.h"

namespace platform {

namespace {

bool usable(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

void attach_parent_console() {
    const bool output = usable(STD_OUTPUT_HANDLE);
    const bool error = usable(STD_ERROR_HANDLE);
    const bool input = usable(STD_INPUT_HANDLE);
    // A failed attach, when the parent has no console, leaves the streams as they were.
    if ((output && error && input) || ::AttachConsole(ATTACH_PARENT_PROCESS) == 0) return;
    if (!output && std::freopen("CONOUT$", "w", stdout) != nullptr)
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (!error && std::freopen("CONOUT$", "w", stderr) != nullptr)
        std::setvbuf(stderr, nullptr, _IONBF, 0);
    if (!input) std::freopen("CONIN$", "r", stdin);
}

}  // namespace platform
