// libFuzzer target of the aircraft scan: the input, cut in two, is an aircraft.cfg and the
// flight-model file x.air beside it; the folder is scanned for both editions, and the
// catalogue written must hold exactly the lines the scan counted, each with a comma.
#include <cstddef>
#include <cstdint>
#include <string>

#include "generator/catalogue/aircrafts.h"
#include "generator/editions/edition.h"
#include "platform/text_file.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace generator;
    const std::string_view text = fuzz_support::text_of(data, size);
    const auto [config, flight_model] = fuzz_support::two_parts(text);
    fuzz_support::scratch_file("aircraft/Model/aircraft.cfg", config);
    const std::string air = fuzz_support::scratch_file("aircraft/Model/x.air", flight_model);
    passes_flight_model_test(air);
    for (const auto& line : platform::split_lines(config, platform::LineBreaks::CrOrLf)) {
        cruise_speed_value(line);
    }

    const std::string aircraft = fuzz_support::scratch_folder() + "aircraft/";
    const std::string catalogue = fuzz_support::scratch_folder() + "catalogue.txt";
    for (const Edition* edition : {&fsx_edition(), &fs2004_edition()}) {
        const CatalogueScan scan = scan_aircraft_folder(*edition, aircraft, catalogue);
        check(scan.error == CatalogueError::None);
        const auto lines = platform::read_lines(catalogue);
        check(lines && lines->size() == scan.lines);
        for (const auto& line : *lines) check(line.find(',') != std::string::npos);
    }
    return 0;
}
