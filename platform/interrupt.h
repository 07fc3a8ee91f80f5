// Interrupt requests (Ctrl+C, a hang-up of the terminal, a request to terminate) turned into a
// flag that long work reads between its steps, so that it can end what it started and leave its
// files in order. A second request ends the program at once, as without the flag.
#pragma once

namespace platform {

// From now on the first interrupt request of each kind sets the flag; a kind that this program
// was started with ignored stays ignored.
void catch_interrupts();
// Whether an interrupt request has come since catch_interrupts().
bool interrupt_requested();

}  // namespace platform
