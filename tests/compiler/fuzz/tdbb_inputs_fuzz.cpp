// libFuzzer target of TrafficDatabaseBuilder's input formats: the input is read as an airport
// database, as aircraft-type lines and as a schedules file; what they give goes into one
// traffic file, which must read back as it was written.
#include <cstddef>
#include <cstdint>

#include "compiler/tdbb_inputs.h"
#include "compiler/traffic_builder.h"
#include "compiler/traffic_file.h"
#include "platform/text_file.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace compiler;
    const auto lines =
        platform::split_lines(fuzz_support::text_of(data, size), platform::LineBreaks::CrOrLf);
    TrafficBuilder builder(Producer::TrafficDatabaseBuilder);
    const AirportDatabase database = parse_airport_database(lines);
    for (const LineProblem& p : database.problems) check(p.line >= 1 && p.line <= lines.size());
    for (const Airport& airport : database.airports) builder.add_airport(airport);
    for (const std::string& line : lines) {
        if (auto type = parse_aircraft_type(line); type.value) builder.add_aircraft(*type.value);
    }
    const Schedules schedules = parse_schedules(lines);
    for (const LineProblem& p : schedules.problems) check(p.line >= 1 && p.line <= lines.size());
    for (const Schedule& s : schedules.schedules) {
        check(s.line >= 1 && s.line <= lines.size());
        const auto added = builder.add_plan(s.plan);
        if (added.error.empty()) check(added.arrivals.size() == s.plan.legs.size());
    }
    const TrafficFile& file = builder.file();
    const auto decoded = decode_traffic_file(encode_traffic_file(file));
    check(decoded.file && *decoded.file == file);
    return 0;
}
