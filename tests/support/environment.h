// Sets or removes an environment variable of the test process, on either system.
#pragma once

#include <optional>
#include <string>

namespace test_support {

// Sets `name` to `value`, or removes it when there is no value.
void set_environment(const char* name, const std::optional<std::string>& value);

}  // namespace test_support
