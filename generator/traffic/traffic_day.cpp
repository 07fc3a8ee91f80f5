/*
 * Works out a day's figures in one pass over its plans. Each arrival and return departure is
 * folded into a minute of the day. The ground count's changes go into a per-minute array that is
 * summed afterwards, and partners and aircraft titles are counted in maps, then sorted most first.
 */
#include "generator/traffic/traffic_day.h"

#include <algorithm>
#include <map>

namespace generator {

namespace {

int of_day(long long minutes) {
    // The remainder keeps the sign of minutes, hence the correction: -10 gives 1430, and 2890
    // gives 10.
    const long long m = minutes % kMinutesPerDay;
    return static_cast<int>(m < 0 ? m + kMinutesPerDay : m);
}

std::vector<DayCount> most_first(const std::map<std::string, int>& counts) {
    std::vector<DayCount> out;
    out.reserve(counts.size());
    for (const auto& [name, count] : counts) out.push_back({name, count});
    // The sort is stable, so equal counts keep the map's alphabetical order.
    std::stable_sort(out.begin(), out.end(),
                     [](const DayCount& a, const DayCount& b) { return a.count > b.count; });
    return out;
}

}  // namespace

DayFigures day_figures(const TrafficDay& day) {
    DayFigures figures;
    // Changes of the ground count per minute, summed up over the day afterwards; a stay that
    // crosses midnight counts from the start of the day as well.
    std::array<int, kMinutesPerDay + 1> change{};
    int across_midnight = 0;
    std::map<std::string, int> partners;
    std::map<std::string, int> types;
    for (const DayPlan& plan : day.plans) {
        const int arrival = of_day(plan.times.a1);
        const int departure = of_day(plan.times.d2);
        figures.arrivals.push_back(arrival);
        figures.departures.push_back(departure);
        // Equal minutes add and take one at the same minute, so they count no ground time. A stay
        // from 1400 to 30 adds one at 1400 and takes one at 1440, which the sum never reaches; it
        // then starts the day at one and takes one at 30.
        if (arrival <= departure) {
            change[static_cast<size_t>(arrival)] += 1;
            change[static_cast<size_t>(departure)] -= 1;
        } else {
            change[static_cast<size_t>(arrival)] += 1;
            change[kMinutesPerDay] -= 1;
            ++across_midnight;
            change[static_cast<size_t>(departure)] -= 1;
        }
        // Each plan counts two flights, in and out.
        partners[plan.partner] += 2;
        const size_t index = static_cast<size_t>(plan.aircraft) - 1;
        // An aircraft number outside the list is counted under "aircraft N".
        types[plan.aircraft >= 1 && index < day.aircraft.size()
                  ? day.aircraft[index]
                  : "aircraft " + std::to_string(plan.aircraft)] += 1;
    }
    std::sort(figures.arrivals.begin(), figures.arrivals.end());
    std::sort(figures.departures.begin(), figures.departures.end());
    int count = across_midnight;
    for (int m = 0; m < kMinutesPerDay; ++m) {
        count += change[static_cast<size_t>(m)];
        figures.on_ground[static_cast<size_t>(m)] = count;
        // Only strictly more replaces the maximum, so the first minute with the most is kept.
        if (count > figures.most_on_ground) {
            figures.most_on_ground = count;
            figures.most_on_ground_at = m;
        }
    }
    figures.partners = most_first(partners);
    figures.aircraft_types = most_first(types);
    figures.flight_plans = static_cast<int>(day.plans.size());
    figures.flights = 2 * figures.flight_plans;
    return figures;
}

}  // namespace generator
