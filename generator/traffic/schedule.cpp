/*
 * Builds the flight-plan lines of one day for the first compile run. lay_out_day steps slot by
 * slot through the day, draws each plan's values from the RandomSource in a fixed order, and
 * formats them with flight_plan_line, whose registration field comes from registration.
 */
#include "generator/traffic/schedule.h"

#include "generator/traffic/clock_text.h"
#include "platform/text_helpers.h"

namespace generator {

double time_between_actions(std::string_view text) {
    const double value = platform::leading_number(text);
    return value < 1.0 ? 1.0 : value;
}

std::string registration(std::string_view main_airport, int number) {
    std::string text;
    for (size_t i = 0; i < 3 && i < main_airport.size(); ++i) {
        text += main_airport[main_airport.size() - 1 - i];
    }
    return text + std::to_string(number);
}

std::string flight_plan_line(const FlightPlan& plan, std::string_view main_airport) {
    std::string line = "AC#" + std::to_string(plan.aircraft) + ",";
    line += plan.registration;
    line += ",50%,24h,IFR,";
    line += minutes_to_clock(round_half_even(plan.slot));
    line += ",0:00,250,F," + std::to_string(plan.first_flight) + ",";
    line += platform::trim_blanks(main_airport);
    line += ",";
    line += minutes_to_clock(round_half_even(plan.slot + 720));
    line += ",0:00,260,F," + std::to_string(plan.second_flight) + ",";
    line += plan.partner;
    return line;
}

std::vector<std::string> lay_out_day(RandomSource& random, std::string_view main_airport,
                                     double time_between, int aircraft_count,
                                     const std::vector<std::string>& partners) {
    std::vector<std::string> lines;
    if (partners.empty() || aircraft_count < 1) return lines;
    // Below 1 minute the slots would not reach the end of the day.
    if (!(time_between >= 1.0)) time_between = 1.0;
    const int partner_count = static_cast<int>(partners.size());
    // A draw of 1 to 10 gives a first slot of 2 to 11. The slot moves up one when it equals the
    // time between, so a draw of 4 with a time between of 5 gives 6.
    double slot = random_upto(random, 10) + 1;
    if (slot == time_between) slot += 1;
    do {
        FlightPlan plan;
        plan.slot = slot;
        plan.registration = registration(main_airport, random_upto(random, 9999));
        plan.first_flight = random_upto(random, 16383);
        plan.second_flight = random_upto(random, 16383);
        plan.aircraft = random_upto(random, aircraft_count);
        // The draw runs from 1, so 1 is taken off to get the position.
        plan.partner = partners[static_cast<size_t>(random_upto(random, partner_count)) - 1];
        lines.push_back(flight_plan_line(plan, main_airport));
        // Two times between per slot: starting at 5 with 30 minutes gives 5, 65, up to 1385, which
        // makes 24 lines.
        slot += 2 * time_between;
    } while (slot < 1440);
    return lines;
}

}  // namespace generator
