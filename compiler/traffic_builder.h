// Collects the aircraft, airports and flight plans of one compiler run into a traffic file.
// Aircraft and airports are looked up by id and code without regard to letter case; a plan is
// taken only when its aircraft and every airport are known, and its legs' arrivals are kept
// when given and worked out from distance and cruise speed otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "compiler/traffic_file.h"

namespace compiler {

struct LegInput {
    std::string destination;
    int departure = 0;           // minute of the day
    std::optional<int> arrival;  // given arrival; worked out when empty
    int flight_level = 0;
    std::uint32_t flight_number = 0;
};

struct PlanInput {
    std::string aircraft;  // aircraft id
    std::string registration;
    int percent = 100;
    std::uint8_t days = kEveryDay;
    FlightRules rules = FlightRules::Ifr;
    std::vector<LegInput> legs;
};

class TrafficBuilder {
  public:
    explicit TrafficBuilder(Producer producer) { file_.producer = producer; }

    // False when that code or id is known already; the first one stays.
    bool add_airport(Airport airport);
    bool add_aircraft(Aircraft aircraft);

    struct PlanResult {
        std::vector<int> arrivals;  // per leg, minute of the day, when the plan was taken
        std::string error;          // why it was not
    };
    // Adds the plan, or nothing and the reason. Every leg departs from the airport the previous
    // leg flew to; the first leg from the last leg's destination.
    PlanResult add_plan(const PlanInput& plan);

    const TrafficFile& file() const { return file_; }
    TrafficFile take() { return std::move(file_); }

  private:
    std::optional<std::uint32_t> airport_index(const std::string& code) const;

    TrafficFile file_;
    std::unordered_map<std::string, std::uint32_t> airports_;  // upper-cased code -> index
    std::unordered_map<std::string, std::uint32_t> aircraft_;  // upper-cased id -> index
};

}  // namespace compiler
