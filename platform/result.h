// Results that can fail with a reason the user reads: either the value or the failure's message.
// `Done` is the form for work that gives nothing back. See docs/architecture.md ("Results that
// can fail") for when this form is used and when an outcome with a status is.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace platform {

// Why something failed, in words for the user (names the file, folder or program concerned).
struct Failure {
    std::string message;
};

template <class T>
class Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}            // NOLINT
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }
    // Only when !ok().
    const std::string& message() const { return std::get<1>(state_).message; }

  private:
    std::variant<T, Failure> state_;
};

// Success with nothing to give back.
struct Nothing {
    bool operator==(const Nothing&) const = default;
};
using Done = Result<Nothing>;
inline Done done() {
    return Nothing{};
}

}  // namespace platform
