// libFuzzer target of zandor's three input formats: every line of the input is read as an
// airport line, an aircraft line and a flight-plan line (with and without kept arrivals), the
// values found go into one traffic file, and that file must read back as it was written.
#include <cstddef>
#include <cstdint>

#include "compiler/traffic_builder.h"
#include "compiler/traffic_file.h"
#include "compiler/zandor_inputs.h"
#include "platform/text_file.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace compiler;
    const auto lines =
        platform::split_lines(fuzz_support::text_of(data, size), platform::LineBreaks::CrOrLf);
    TrafficBuilder builder(Producer::Zandor);
    for (const std::string& line : lines) {
        if (auto airport = parse_airport_list_line(line); airport.value) {
            builder.add_airport(*airport.value);
        }
        if (auto aircraft = parse_aircraft_line(line); aircraft.value) {
            builder.add_aircraft(*aircraft.value);
        }
    }
    for (const std::string& line : lines) {
        for (const bool keep_arrivals : {false, true}) {
            auto plan = parse_flight_plan_line(line, keep_arrivals);
            if (!plan.value) {
                check(!plan.error.empty());
                continue;
            }
            const auto added = builder.add_plan(plan.value->plan);
            if (!added.error.empty()) continue;
            check(added.arrivals.size() == plan.value->plan.legs.size());
            for (const int arrival : added.arrivals) check(arrival >= 0 && arrival < 1440);
            const std::string retimed = retimed_line(*plan.value, added.arrivals);
            // The re-timed line is a flight-plan line again, with the same legs.
            const auto again = parse_flight_plan_line(retimed, keep_arrivals);
            check(again.value && again.value->plan.legs.size() == plan.value->plan.legs.size());
        }
    }
    const TrafficFile& file = builder.file();
    const auto decoded = decode_traffic_file(encode_traffic_file(file));
    check(decoded.file && *decoded.file == file);
    check(!format_traffic_file(file).empty());
    return 0;
}
