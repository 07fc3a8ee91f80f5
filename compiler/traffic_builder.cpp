/*
 * Implements TrafficBuilder. Airports and aircraft are appended to the TrafficFile, and each gets
 * an upper-cased key in a map to its index. add_plan resolves a plan's names through those maps
 * and chains its legs. It appends the plan only once every check has passed.
 */
#include "compiler/traffic_builder.h"

#include "compiler/flight_time.h"
#include "compiler/text_fields.h"
#include "platform/text_helpers.h"

namespace compiler {

namespace {

// Appends the value unless its key (letter case ignored) is indexed already.
template <typename T>
bool add_unique(std::vector<T>& items, std::unordered_map<std::string, std::uint32_t>& index,
                const std::string& key, T value) {
    // The index is taken before the push, so it is the position the value will occupy; a duplicate
    // key fails in emplace and leaves both the vector and the map unchanged.
    const auto index_of_value = static_cast<std::uint32_t>(items.size());
    if (!index.emplace(platform::ascii_upper(key), index_of_value).second) return false;
    items.push_back(std::move(value));
    return true;
}

}  // namespace

bool TrafficBuilder::add_airport(Airport airport) {
    const std::string code = airport.code;
    return add_unique(file_.airports, airports_, code, std::move(airport));
}

bool TrafficBuilder::add_aircraft(Aircraft aircraft) {
    const std::string id = aircraft.id;
    return add_unique(file_.aircraft, aircraft_, id, std::move(aircraft));
}

std::optional<std::uint32_t> TrafficBuilder::airport_index(const std::string& code) const {
    const auto it = airports_.find(platform::ascii_upper(code));
    if (it == airports_.end()) return std::nullopt;
    return it->second;
}

TrafficBuilder::PlanResult TrafficBuilder::add_plan(const PlanInput& plan) {
    const auto aircraft = aircraft_.find(platform::ascii_upper(plan.aircraft));
    if (aircraft == aircraft_.end()) return {{}, "unknown aircraft " + plan.aircraft};
    if (plan.legs.empty()) return {{}, "no legs"};
    // The traffic file counts a plan's legs in 16 bits.
    if (plan.legs.size() > 0xffff) return {{}, "more than 65535 legs"};
    const int knots = file_.aircraft[aircraft->second].cruise_knots;

    // Every destination is resolved before anything is built, so an unknown airport refuses the
    // plan without touching the file.
    std::vector<std::uint32_t> stops;
    for (const LegInput& leg : plan.legs) {
        const auto index = airport_index(leg.destination);
        if (!index) return {{}, "unknown airport " + leg.destination};
        stops.push_back(*index);
    }

    FlightPlan out;
    out.aircraft = aircraft->second;
    out.registration = plan.registration;
    out.percent = static_cast<std::uint8_t>(plan.percent);
    out.rules = plan.rules;
    PlanResult result;
    // Starting from the last stop closes the round: destinations B then A give legs A -> B and B
    // -> A.
    std::uint32_t from = stops.back();
    for (size_t i = 0; i < plan.legs.size(); ++i) {
        const LegInput& in = plan.legs[i];
        Leg leg;
        leg.from = from;
        leg.to = stops[i];
        leg.days = plan.days;
        leg.departure = static_cast<std::uint16_t>(in.departure);
        leg.flight_level = static_cast<std::uint16_t>(in.flight_level);
        leg.flight_number = in.flight_number;
        if (in.arrival) {
            leg.arrival = static_cast<std::uint16_t>(*in.arrival);
            leg.flags |= kArrivalGiven;
        } else {
            const double distance = great_circle_nm(file_.airports[from], file_.airports[stops[i]]);
            const auto minutes = flight_minutes(distance, knots);
            // The message is chosen only by whether knots is zero.
            if (!minutes) {
                return {{},
                        knots == 0 ? "aircraft " + plan.aircraft + " has no cruise speed"
                                   : "flight " + file_.airports[from].code + " -> " +
                                         file_.airports[stops[i]].code + " lasts a day or more"};
            }
            // Wraps past midnight: departure 1380 (23:00) plus 90 minutes gives 1470 % 1440 = 30,
            // that is 0:30 on the next day.
            leg.arrival = static_cast<std::uint16_t>((in.departure + *minutes) % 1440);
        }
        result.arrivals.push_back(leg.arrival);
        out.legs.push_back(leg);
        from = stops[i];
    }
    // Reached only when every leg succeeded, so an early return never leaves a partial plan in the
    // file.
    file_.plans.push_back(std::move(out));
    return result;
}

}  // namespace compiler
