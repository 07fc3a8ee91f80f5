/*
 * Reads an environment variable through getenv, copying its value and treating unset and empty
 * alike.
 */
#include "platform/environment.h"

#include <cstdlib>

namespace platform {

std::optional<std::string> environment_variable(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

}  // namespace platform
