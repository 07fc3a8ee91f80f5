#include "generator/traffic/clock_text.h"

#include <cmath>

#include "platform/text_helpers.h"

namespace generator {

namespace {

// Read-back times come from another program; a value this far out of the day is clamped so
// that the arithmetic on it cannot overflow.
constexpr long long kFarOut = 1'000'000'000;
long long clamp_far_out(long long value) {
    return value > kFarOut ? kFarOut : value < -kFarOut ? -kFarOut : value;
}

}  // namespace

long long round_half_even(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double kLimit = 9.0e18;
    if (value > kLimit) return static_cast<long long>(kLimit);
    if (value < -kLimit) return static_cast<long long>(-kLimit);
    return std::llrint(value);  // the default rounding mode sends halves to the even neighbour
}

std::string minutes_to_clock(long long m) {
    // For 0..2879 this is one subtraction of 24 hours; outside, the time is taken modulo a day.
    long long day = m % 1440;
    if (day < 0) day += 1440;
    const long long h = day / 60;
    const long long mm = day - 60 * h;
    std::string text = std::to_string(h) + ":";
    if (mm < 10) text += '0';
    text += std::to_string(mm);
    return text;
}

std::optional<long long> clock_to_minutes(std::string_view clock) {
    const size_t colon = clock.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view hours = platform::trim_blanks(clock.substr(0, colon));
    const std::string_view minutes =
        platform::trim_blanks(clock.size() >= 2 ? clock.substr(clock.size() - 2) : clock);
    return 60 * clamp_far_out(round_half_even(platform::leading_number(hours))) +
           clamp_far_out(round_half_even(platform::leading_number(minutes)));
}

std::string four_digit_time(std::string_view clock) {
    std::string digits = "0";
    for (const char c : clock) {
        if (c != ':') digits += c;
    }
    return digits.size() > 4 ? digits.substr(digits.size() - 4) : digits;
}

LegTimes retime(long long departure, long long arrival, int time_on_ground) {
    // The duration is negative when the compiler's arrival lies after midnight.
    const long long duration = arrival - departure;
    LegTimes t;
    t.d1 = departure - duration;
    if (t.d1 < 0) t.d1 += 1440;
    t.a1 = t.d1 + duration;
    if (t.a1 > 1440) t.a1 -= 1440;
    t.d2 = t.a1 + time_on_ground;
    if (t.d2 > 1440) t.d2 -= 1440;
    t.a2 = t.a1 + time_on_ground + duration;
    if (t.a2 > 1440) t.a2 -= 1440;
    return t;
}

int time_on_ground_minutes(std::string_view text) {
    return static_cast<int>(clamp_far_out(round_half_even(platform::leading_number(text))));
}

}  // namespace generator
