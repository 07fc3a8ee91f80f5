// The program's environment variables, read in one place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The value of an environment variable; nothing when it is unset or empty (the programs treat
// an empty value as an unset one).
std::optional<std::string> environment_variable(std::string_view name);

}  // namespace platform
