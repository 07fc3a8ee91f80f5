// The busy state of the main window during a generation: the generate button's caption and the
// buttons disabled meanwhile. BusyScope enters it on construction and leaves it on every way out.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <utility>

namespace generator {

inline constexpr std::string_view kBusyCaption = "Please wait ...";
inline constexpr std::string_view kIdleCaption = "Generate Flightplan for ";
// The button that, while busy, ends the running program and with it the generation (Esc too).
inline constexpr std::string_view kCancelButton = "cancel";
inline constexpr std::string_view kCancelCaption = "Cancel";
// Disabled in this order when busy, enabled in the same order when idle.
inline constexpr std::array<std::string_view, 9> kBusyButtons = {
    "flugplan", "refreshen", "none_1",       "none_2",     "all_aircraft",
    "Command1", "Command2",  "filter_minus", "filter_plus"};

// Calls `busy` at once and `idle` when it goes out of scope, also when a message ends the
// generation early or an exception passes through. Not copyable; one per generation.
class BusyScope {
  public:
    BusyScope(std::function<void()> busy, std::function<void()> idle) : idle_(std::move(idle)) {
        if (busy) busy();
    }
    ~BusyScope() {
        if (idle_) idle_();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    std::function<void()> idle_;
};

}  // namespace generator
