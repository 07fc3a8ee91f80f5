// Internal to the platform layer: what the Wine runs ask of the system they run on.
#pragma once

namespace platform::native {

// Whether this program's locale names its characters in UTF-8 (Wine names files by it).
bool locale_is_utf8();

}  // namespace platform::native
