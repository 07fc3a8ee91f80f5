#include "platform/console.h"

namespace platform {

void attach_parent_console() {}

}  // namespace platform
