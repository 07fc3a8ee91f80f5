#include <signal.h>

#include <initializer_list>

#include "platform/interrupt.h"

namespace platform {

namespace {

volatile sig_atomic_t requested = 0;

void note_request(int /*signal*/) {
    requested = 1;
}

}  // namespace

void catch_interrupts() {
    for (const int kind : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (::sigaction(kind, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = note_request;
        ::sigemptyset(&action.sa_mask);
        // The handler is used once; the next request of the kind has its default effect.
        action.sa_flags = SA_RESETHAND | SA_RESTART;
        ::sigaction(kind, &action, nullptr);
    }
}

bool interrupt_requested() {
    return requested != 0;
}

}  // namespace platform
