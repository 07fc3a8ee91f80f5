// The input files of TrafficDatabaseBuilder: the airport database (a record line per airport
// beginning with its code and ending in latitude, longitude and elevation, followed by a
// block in braces), the aircraft types (ACk,title,cruise speed and eleven fixed fields) and the
// schedules (an identity line, then legs in braces).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compiler/text_fields.h"
#include "compiler/traffic_builder.h"
#include "compiler/traffic_file.h"

namespace compiler {

// "EDDF,Frankfurt am Main,DE,DE-HE,50.0333,8.5706,364": the code is the first field; the last
// three are latitude, longitude (decimal degrees or N50* 1.98' form) and elevation in feet.
Parsed<Airport> parse_airport_record(std::string_view line);

// "AC2,Airliner 2 Blue,171,200,260,50,5000,1000,HARD,10,RAMP|GATE,100,no,no": the title
// (which may hold commas) is everything between the id and the last twelve fields.
Parsed<Aircraft> parse_aircraft_type(std::string_view line);

// A problem with one input line.
struct LineProblem {
    size_t line = 0;  // from 1
    std::string what;
};

struct AirportDatabase {
    std::vector<Airport> airports;
    std::vector<LineProblem> problems;
};
// Record lines outside braces are airports; the lines inside braces (runways, parking) are
// passed over. Fed one line at a time, so that a database of thousands of airports with two
// thousand parking lines each is never held whole.
class AirportDatabaseParser {
  public:
    void line(std::string_view text);
    AirportDatabase finish();

  private:
    AirportDatabase out_;
    bool in_block_ = false;
    size_t number_ = 0;  // of the last line fed
};
AirportDatabase parse_airport_database(const std::vector<std::string>& lines);

struct Schedule {
    size_t line = 0;  // of the identity line
    PlanInput plan;
};
struct Schedules {
    std::vector<Schedule> schedules;
    std::vector<LineProblem> problems;  // each problem drops its whole schedule
};
// "AC3,FDD4711,50,ONE_DAY,IFR", "{", legs "0320,EDDF,250,9120" (departure as four digits,
// destination, flight level, flight number), "}".
Schedules parse_schedules(const std::vector<std::string>& lines);

}  // namespace compiler
