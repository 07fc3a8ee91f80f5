// The time arithmetic of a generation: times are whole minutes of the day; a clock text is hours
// without a leading zero, a colon and two-digit minutes (0:05). Texts are read as numbers by the
// platform's leading_number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace generator {

// The nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4).
long long round_half_even(double value);

// Clock text of m; for 0 to 2879 the hours lose 24 once (1500 gives 1:00, 2770 gives 22:10).
// Other values are brought into the day the same way.
std::string minutes_to_clock(long long m);

// Minutes of a clock text: hours before the first colon, minutes in the last two characters
// (5:30 and 05:30 give 330). Nothing when the text holds no colon.
std::optional<long long> clock_to_minutes(std::string_view clock);

// The clock text as four digits without the colon (3:20 gives 0320, 22:10 gives 2210).
std::string four_digit_time(std::string_view clock);

// The four times of a re-timed flight plan, whole minutes (0 to 2879 for times of the day).
struct LegTimes {
    long long d1 = 0;  // first-leg departure
    long long a1 = 0;  // first-leg arrival, the slot the plan was written with
    long long d2 = 0;  // return-leg departure, time on ground after a1
    long long a2 = 0;  // return-leg arrival; the return leg takes as long as the first
    bool operator==(const LegTimes&) const = default;
};

// Moves a compiled first leg (departure at the slot, arrival worked out by the compiler) so
// that it lands at the slot, and adds the return leg after the time on ground.
LegTimes retime(long long departure, long long arrival, int time_on_ground);

// The time on ground, in whole minutes, from the text of its box (its leading number).
int time_on_ground_minutes(std::string_view text);

}  // namespace generator
