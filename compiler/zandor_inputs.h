// The three input files of zandor, one line at a time: the airports file (airport-list
// lines), the aircraft file (AC#k,speed,"title") and the flight-plan file (five plan fields,
// then six fields per leg).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compiler/text_fields.h"
#include "compiler/traffic_builder.h"
#include "compiler/traffic_file.h"

namespace compiler {

// "KXYZ,N47* 26.99',W122* 18.61',433": code, latitude, longitude, elevation in feet.
Parsed<Airport> parse_airport_list_line(std::string_view line);

// "AC#2,171,\"Airliner 2 Blue\"": id, cruise speed in knots, title (quotes removed).
Parsed<Aircraft> parse_aircraft_line(std::string_view line);

struct FlightPlanLine {
    PlanInput plan;
    std::vector<std::string> fields;
    std::vector<size_t> arrival_fields;  // index into fields of each leg's arrival
};

// AC#3,FDD4711,50%,24h,IFR, then per leg: departure, arrival, flight level, flag, flight
// number, destination. An arrival written with a leading "@" is given; with keep_arrivals
// every arrival is given; any other arrival is left to be worked out.
Parsed<FlightPlanLine> parse_flight_plan_line(std::string_view line, bool keep_arrivals);

// The line with the leg arrivals replaced by clock texts; fields of given arrivals unchanged.
std::string retimed_line(const FlightPlanLine& line, const std::vector<int>& arrivals);

}  // namespace compiler
