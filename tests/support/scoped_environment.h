// An environment variable set (or unset) for one scope, its old value put back afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/environment.h"

namespace test_support {

class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        set_environment(name, value);
    }
    ~ScopedEnvironment() { set_environment(name_, old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace test_support
