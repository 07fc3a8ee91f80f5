#include <cstdlib>

#include "tests/support/environment.h"

namespace test_support {

// The C runtime's copy and the process's own (which started programs inherit) change together;
// an empty value removes the variable.
void set_environment(const char* name, const std::optional<std::string>& value) {
    ::_putenv_s(name, value ? value->c_str() : "");
}

}  // namespace test_support
