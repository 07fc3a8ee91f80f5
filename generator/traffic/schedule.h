// One day of arrival slots at the main airport and the flight-plan line of each slot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/traffic/random_source.h"

namespace generator {

// The time between actions, in minutes, from the text of its box (its leading number). A value
// below 1 counts as 1, so the day always ends.
double time_between_actions(std::string_view text);

// The last three characters of the main airport in reverse order, then the number
// (EDDF and 4711 give FDD4711). A shorter text gives what it has.
std::string registration(std::string_view main_airport, int number);

// One line of the flight-plan file, 17 fields: first leg at the slot to the main airport, return
// leg twelve hours later to the partner; arrival times "0:00" for the compiler to fill in.
struct FlightPlan {
    int aircraft = 0;
    std::string registration;
    int first_flight = 0;
    int second_flight = 0;
    std::string partner;  // code, trimmed
    double slot = 0;      // minute of the day; a fraction when the time between actions has one
};
std::string flight_plan_line(const FlightPlan& plan, std::string_view main_airport);

// Lays out the day: a first slot from 2 to 12 that differs from the time between actions, then
// one slot every two times the time between actions while below 1440. Per slot it draws, in this
// order, the registration number, the two flight numbers, the aircraft and the partner.
// Returns the flight-plan lines. aircraft_count and partners must not be empty.
std::vector<std::string> lay_out_day(RandomSource& random, std::string_view main_airport,
                                     double time_between, int aircraft_count,
                                     const std::vector<std::string>& partners);

}  // namespace generator
