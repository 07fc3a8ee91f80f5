// The two compiler stand-ins over a large input: 24,000 airports (within a day's flight of
// each other), 300 aircraft and 50,000
// flight plans. The baseline is reading the same input files in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/peak_memory.h"
#include "compiler/tdbb_run.h"
#include "compiler/zandor_run.h"
#include "platform/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kAirports = 24000;
constexpr int kAircraft = 300;
constexpr int kPlans = 50000;

// Writes i as four letters in base 26, most significant first: i = 27 gives "AABB" (27 = 1 * 26 +
// 1); values from 26^4 = 456,976 up wrap around.
std::string code(int i) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%c%c%c%c", 'A' + i / 17576 % 26, 'A' + i / 676 % 26,
                  'A' + i / 26 % 26, 'A' + i % 26);
    return buffer;
}

struct Fixture {
    test_support::TempDir dir{"runvale-bench compiler"};
    // Members are initialised in declaration order, so dir exists before program and scenery call
    // mkdir on it; the paths below are built by appending file names straight onto these strings.
    std::string program = dir.mkdir("zandor");
    std::string scenery = dir.mkdir("scenery");
    // Kept so that BM_ZandorCompile can put the flight-plan file back before each round.
    std::string plans;  // the flight-plan file as the schedule writes it

    Fixture() {
        std::string airports, database, aircraft, types, schedules;
        for (int i = 0; i < kAirports; ++i) {
            // Latitude cycles from -10 to 9, longitude from -20 to 19 and minutes from 0 to 59; i
            // = 25 gives lat -5, lon 5, minutes 25.
            const int lat = i % 20 - 10, lon = i % 40 - 20, minutes = i % 60;
            char line[128];
            // Signs become hemisphere letters with absolute degrees, so i = 25 writes "AAAZ,S5*
            // 25.00',E5* 25.00',25".
            std::snprintf(line, sizeof line, "%s,%c%d* %d.00',%c%d* %d.00',%d\r\n", code(i).c_str(),
                          lat < 0 ? 'S' : 'N', lat < 0 ? -lat : lat, minutes, lon < 0 ? 'W' : 'E',
                          lon < 0 ? -lon : lon, minutes, i % 3000);
            airports += line;
            // The database record gives the same airport in decimal degrees and region XX,
            // followed by a braced block with one runway and one parking line.
            std::snprintf(line, sizeof line, "%s,Field %d,XX,XX-1,%d.5,%d.25,%d\r\n",
                          code(i).c_str(), i, lat, lon, i % 3000);
            database += std::string(line) + "{\r\n    RUNWAY , 13099, 197, HARD\r\n" +
                        "    PARKING,12.0,RAMP\r\n}\r\n\r\n";
        }
        for (int k = 1; k <= kAircraft; ++k) {
            const std::string n = std::to_string(k), speed = std::to_string(150 + k % 100);
            // The aircraft list names types "AC#n" while the types file names them "ACn"; both
            // give the same speed, 150 + k % 100.
            aircraft += "AC#" + n + "," + speed + ",\"Airliner " + n + "\"\r\n";
            types += "AC" + n + ",Airliner " + n + "," + speed +
                     ",200,260,50,5000,1000,HARD,10,RAMP|GATE,100,no,no\r\n";
        }
        for (int i = 0; i < kPlans; ++i) {
            // Plans spread over the 1,440 minutes of a day, and each return leg leaves 720 minutes
            // later: slot 1,439 (23:59) returns at (1439 + 720) % 1440 = 719, written "11:59".
            const int slot = i % 1440;
            // Every plan's home airport is one of the first 97 codes, so each of them carries many
            // flights; partners are scattered over all airports by the factor 7919.
            const std::string ac = std::to_string(i % kAircraft + 1), main = code(i % 97);
            const std::string partner = code((i * 7919) % kAirports);
            char time[8], back[8], four[8], four_back[8];
            std::snprintf(time, sizeof time, "%d:%02d", slot / 60, slot % 60);
            std::snprintf(back, sizeof back, "%d:%02d", (slot + 720) % 1440 / 60, slot % 60);
            std::snprintf(four, sizeof four, "%02d%02d", slot / 60, slot % 60);
            std::snprintf(four_back, sizeof four_back, "%02d%02d", (slot + 720) % 1440 / 60,
                          slot % 60);
            // Each plan line holds the aircraft, a flight number, 50%, 24h and IFR, then two legs,
            // each with a departure time, altitude and destination.
            plans += "AC#" + ac + ",FDD" + std::to_string(i) + ",50%,24h,IFR," + time +
                     ",0:00,250,F,1234," + main + "," + back + ",0:00,260,F,777," + partner +
                     "\r\n";
            // The schedules file holds the same flights as braced blocks with four-digit times:
            // slot 75 leaves at "0115" and returns at "1315".
            schedules += "AC" + ac + ",FDD" + std::to_string(i) + ",50,ONE_DAY,IFR\r\n{\r\n" +
                         four + "," + main + ",250,1234\r\n" + four_back + "," + partner +
                         ",260,777\r\n}\r\n\r\n";
        }
        // The ini names the three BIG files as the selected inputs.
        dir.write("zandor/zandor.ini",
                  "[General]\r\nSelectedAirportsFile=Airports_BIG.txt\r\n"
                  "SelectedAircraftFile=Aircraft_BIG.txt\r\n"
                  "SelectedFlightPlansFile=Flightplans_BIG.txt\r\n");
        dir.write("zandor/Airports_BIG.txt", airports);
        dir.write("zandor/Aircraft_BIG.txt", aircraft);
        dir.write("zandor/Flightplans_BIG.txt", plans);
        dir.write("zandor/airports_Temp.dat", database);
        dir.write("zandor/aircraft_Temp.dat", types);
        dir.write("zandor/Flightplans_Temp.dat", schedules);
        // A single region row, XX, which every database record refers to.
        dir.write("countries_regions.csv", "XX,Nowhere\r\n");
    }
};

const Fixture& fixture() {
    // A function-local static, built on first use, so the whole input is written before the first
    // benchmark starts timing.
    static const Fixture f;
    return f;
}

// Sums the sizes of the files that can be queried; a file that fails adds nothing, so the total
// can come out low.
std::uint64_t input_bytes(std::initializer_list<std::string> files) {
    std::uint64_t total = 0;
    std::error_code error;
    for (const std::string& file : files) {
        const auto size = std::filesystem::file_size(file, error);
        if (!error) total += size;
    }
    return total;
}

// Each iteration reads every file whole into lines, breaking at CR or LF; the result is
// dereferenced, so each file must be readable.
void read_all(benchmark::State& state, std::initializer_list<std::string> files) {
    for (auto _ : state) {
        size_t lines = 0;
        for (const std::string& f : files) {
            lines += platform::read_lines(f, platform::LineBreaks::CrOrLf)->size();
        }
        benchmark::DoNotOptimize(lines);
    }
}

// The baseline for BM_ZandorCompile: the same three input files, only read.
void BM_ReadZandorInputs(benchmark::State& state) {
    const Fixture& f = fixture();
    read_all(state, {f.program + "Airports_BIG.txt", f.program + "Aircraft_BIG.txt",
                     f.program + "Flightplans_BIG.txt"});
}
BENCHMARK(BM_ReadZandorInputs)->Unit(benchmark::kMillisecond);

// The least a compile run does: read the inputs and write the flight-plan file back.
void BM_ReadInputsRewritePlans(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        platform::read_lines(f.program + "Airports_BIG.txt", platform::LineBreaks::CrOrLf);
        platform::read_lines(f.program + "Aircraft_BIG.txt", platform::LineBreaks::CrOrLf);
        const auto plans =
            platform::read_lines(f.program + "Flightplans_BIG.txt", platform::LineBreaks::CrOrLf);
        // The copy goes to its own file, so the flight-plan input stays unchanged between rounds.
        platform::write_lines(f.dir.path() + "copy.txt", *plans);
    }
}
BENCHMARK(BM_ReadInputsRewritePlans)->Unit(benchmark::kMillisecond);

// Works out every arrival, rewrites the flight-plan file and writes the traffic file; the
// flight-plan file is put back untimed before each run.
void BM_ZandorCompile(benchmark::State& state) {
    const Fixture& f = fixture();
    compiler::ZandorOptions o;
    o.source_folder = f.program;
    o.target_folder = f.scenery;
    o.compile = true;
    const std::uint64_t start = bench_support::reset_peak_memory();
    for (auto _ : state) {
        // The compile rewrites Flightplans_BIG.txt, so the fixture's text is restored with the
        // clock paused, and every round starts from the same input.
        state.PauseTiming();
        f.dir.write("zandor/Flightplans_BIG.txt", f.plans);
        state.ResumeTiming();
        const auto outcome = compiler::run_zandor(f.program, o);
        if (outcome.code != compiler::ExitCode::Success) state.SkipWithError("zandor failed");
    }
    // Peak memory is compared against the bytes of the three inputs the compile reads.
    bench_support::report_peak_memory(
        state, start,
        input_bytes({f.program + "Airports_BIG.txt", f.program + "Aircraft_BIG.txt",
                     f.program + "Flightplans_BIG.txt"}));
}
BENCHMARK(BM_ZandorCompile)->Unit(benchmark::kMillisecond);

void BM_ReadTdbbInputs(benchmark::State& state) {
    const Fixture& f = fixture();
    read_all(state, {f.program + "airports_Temp.dat", f.dir.path() + "countries_regions.csv",
                     f.program + "aircraft_Temp.dat", f.program + "Flightplans_Temp.dat"});
}
BENCHMARK(BM_ReadTdbbInputs)->Unit(benchmark::kMillisecond);

// Runs the database builder once per round and reports its peak memory against its inputs.
void run_tdbb_rounds(benchmark::State& state, const compiler::TdbbOptions& o) {
    const std::uint64_t start = bench_support::reset_peak_memory();
    for (auto _ : state) {
        const auto outcome = compiler::run_tdbb(o);
        if (outcome.code != compiler::ExitCode::Success) state.SkipWithError("builder failed");
    }
    // The input size is the sum of the four files named in the options.
    bench_support::report_peak_memory(
        state, start, input_bytes({o.airports, o.countries, o.aircraft_types, o.schedules}));
}

void BM_TdbbBuild(benchmark::State& state) {
    const Fixture& f = fixture();
    compiler::TdbbOptions o;
    o.airports = f.program + "airports_Temp.dat";
    o.countries = f.dir.path() + "countries_regions.csv";
    o.aircraft_types = f.program + "aircraft_Temp.dat";
    o.schedules = f.program + "Flightplans_Temp.dat";
    o.output = f.scenery + "Traffic_EDDF.bgl";
    o.log = f.dir.path() + "logfile.txt";
    run_tdbb_rounds(state, o);
}
BENCHMARK(BM_TdbbBuild)->Unit(benchmark::kMillisecond);

// The airport database as the FSX edition's generation writes it: every record followed by a
// runway and 2,002 parking lines, here for 1,500 airports (about 69 MB), with 719 schedules.
void BM_TdbbBuildGeneratedDatabase(benchmark::State& state) {
    const Fixture& f = fixture();
    // The static lambda runs only on the first call: it writes the generated database and
    // schedules and keeps the database's size for the database_MB counter.
    static const size_t database_bytes = [&] {
        std::string parking;
        // 1,001 RAMP lines followed by 1,001 GATE lines make the 2,002 parking lines of each
        // record.
        for (int i = 0; i < 1001; ++i) parking += "    PARKING,12.0,RAMP\r\n";
        for (int i = 0; i < 1001; ++i) parking += "    PARKING,12.0,GATE\r\n";
        const std::string body = "{\r\n    RUNWAY , 13099, 197, HARD\r\n" + parking + "}\r\n\r\n";
        std::string text;
        for (int i = 0; i < 1500; ++i) {
            text += code(i) + ",Field " + std::to_string(i) + ",XX,XX-1," +
                    std::to_string(i % 20 - 10) + ".5," + std::to_string(i % 40 - 20) +
                    ".25,100\r\n" + body;
        }
        std::string schedules;
        for (int i = 0; i < 719; ++i) {
            // Slots run 2, 4, ..., 1,438 minutes, with hours wrapped by % 24: slot 1,438 leaves at
            // "2358", and 2,158 / 60 = 35, 35 % 24 = 11 gives the return "1158".
            const int slot = 2 + 2 * i;
            char four[8], back[8];
            std::snprintf(four, sizeof four, "%02d%02d", slot / 60 % 24, slot % 60);
            std::snprintf(back, sizeof back, "%02d%02d", (slot + 720) / 60 % 24, slot % 60);
            // Aircraft AC1 to AC19 are all present in the 300 types; every flight leaves code(0)
            // for one of code(1) to code(1499), all among the 1,500 airports written.
            schedules += "AC" + std::to_string(i % 19 + 1) + ",FDD" + std::to_string(i) +
                         ",50,ONE_DAY,IFR\r\n{\r\n" + four + "," + code(0) + ",250,1\r\n" + back +
                         "," + code(1 + i % 1499) + ",260,2\r\n}\r\n\r\n";
        }
        f.dir.write("zandor/airports_generated.dat", text);
        f.dir.write("zandor/schedules_generated.dat", schedules);
        return text.size();
    }();
    compiler::TdbbOptions o;
    o.airports = f.program + "airports_generated.dat";
    o.countries = f.dir.path() + "countries_regions.csv";
    o.aircraft_types = f.program + "aircraft_Temp.dat";
    o.schedules = f.program + "schedules_generated.dat";
    o.output = f.scenery + "Traffic_GEN.bgl";
    o.log = f.dir.path() + "logfile_generated.txt";
    run_tdbb_rounds(state, o);
    // The counter reports the database's size in MiB, about 69 for this text.
    state.counters["database_MB"] = static_cast<double>(database_bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_TdbbBuildGeneratedDatabase)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
