// The console of a window program's batch mode.
#pragma once

namespace platform {

// Gives a window program's standard streams the console of the program that started it, where
// the program has none of its own (a Windows GUI program started from a console); streams that
// the starter redirected stay as they are. Elsewhere the streams are already there.
void attach_parent_console();

}  // namespace platform
