#include <windows.h>

#include <atomic>

#include "platform/interrupt.h"

namespace platform {

namespace {

// One flag per kind of request (Ctrl+C, Ctrl+Break): the first of a kind is noted, the second
// gets the default handling, which ends the program.
std::atomic<bool> ctrl_c{false};
std::atomic<bool> ctrl_break{false};

// Called on a thread of its own that the system starts for each request.
BOOL WINAPI note_request(DWORD kind) {
    std::atomic<bool>* seen = kind == CTRL_C_EVENT       ? &ctrl_c
                              : kind == CTRL_BREAK_EVENT ? &ctrl_break
                                                         : nullptr;
    if (seen == nullptr) return FALSE;
    return seen->exchange(true) ? FALSE : TRUE;
}

}  // namespace

void catch_interrupts() {
    // A program started with Ctrl+C ignored (a console process group of its own) is not
    // called for it: it stays ignored.
    ::SetConsoleCtrlHandler(note_request, TRUE);
}

bool interrupt_requested() {
    return ctrl_c.load() || ctrl_break.load();
}

}  // namespace platform
