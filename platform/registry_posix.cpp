/*
 * On systems without a registry, every lookup finds nothing.
 */
#include "platform/registry.h"

namespace platform {

std::optional<std::string> machine_registry_string(std::string_view, std::string_view) {
    return std::nullopt;
}

}  // namespace platform
