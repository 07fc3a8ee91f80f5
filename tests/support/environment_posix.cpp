/*
 * The POSIX form of set_environment: setenv overwrites any current value, and unsetenv removes the
 * variable when no value is given.
 */
#include <cstdlib>

#include "tests/support/environment.h"

namespace test_support {

void set_environment(const char* name, const std::optional<std::string>& value) {
    if (value) {
        ::setenv(name, value->c_str(), 1);
    } else {
        ::unsetenv(name);
    }
}

}  // namespace test_support
