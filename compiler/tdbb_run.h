// The TrafficDatabaseBuilder program: its command line and one run. A run reads the airport
// database, countries, aircraft types and schedules files, checks that every schedule's
// aircraft and airports are known, works out the arrivals, writes the traffic file at
// /Output= (replacing it) and its log at /log=.
#pragma once

#include <string>
#include <vector>

#include "compiler/zandor_run.h"

namespace compiler {

struct TdbbOptions {
    std::string airports;        // /Airports=
    std::string countries;       // /countries=
    std::string aircraft_types;  // /AircraftTypes=
    std::string schedules;       // /Schedules=
    std::string output;          // /Output=
    std::string log;             // /log=, empty for none
};

struct TdbbCommand {
    enum class Kind { Run, Help, Invalid };
    Kind kind = Kind::Invalid;
    TdbbOptions options;
    std::string error;
};

// Each argument is one token "/Name=value", the name without regard to letter case, the
// value possibly in double quotes.
TdbbCommand parse_tdbb_arguments(const std::vector<std::string>& args);
std::string tdbb_usage();

RunOutcome run_tdbb(const TdbbOptions& options);

}  // namespace compiler
