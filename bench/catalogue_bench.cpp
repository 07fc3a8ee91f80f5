// The aircraft catalogue scan over 2,000 aircraft folders. The baseline reads every aircraft.cfg
// and flight-model file of the same folders once, whole, in the same run; the scans report their
// time as a multiple of it (counter "x_read_once").
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/peak_memory.h"
#include "generator/catalogue/aircrafts.h"
#include "generator/editions/edition.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "tests/support/temp_dir.h"
#include "tools/aircraft_writer.h"

namespace {

// With two files per folder, the fixture writes 4,000 files that both the baseline and the scans
// go over.
constexpr int kAircraft = 2000;
// Even-numbered liveries (0 and 2) get the gate string "GATE_MEDIUM,GATE_HEAVY" and odd ones an
// empty string, so every model gives the scan both cases.
constexpr int kLiveries = 4;
constexpr std::size_t kAirSize = 12 * 1024;

struct Fixture {
    test_support::TempDir dir{"runvale-catalogue-bench"};
    std::string aircraft_folder;
    std::vector<std::string> files;  // every file the scan opens
};

// Written on first use; the folder goes when the program ends.
const Fixture& fixture() {
    static Fixture f;
    // A non-empty file list shows the fixture was already written; because kAircraft is positive,
    // the first call always fills it and later calls return at once.
    if (!f.files.empty()) return f;
    f.aircraft_folder = f.dir.mkdir("SimObjects/Airplanes");
    for (int i = 0; i < kAircraft; ++i) {
        tools::AircraftModel model;
        model.folder = "Model " + std::to_string(i);
        model.sim = "model" + std::to_string(i);
        for (int k = 0; k < kLiveries; ++k) {
            model.liveries.push_back({model.folder + " livery " + std::to_string(k),
                                      k % 2 == 0 ? "GATE_MEDIUM,GATE_HEAVY" : ""});
        }
        // Cruise speeds cycle through 300.5 to 499.5 by i % 200; for example, model 250 gets
        // "350.5".
        model.cruise_speed = std::to_string(300 + i % 200) + ".5";
        // Every third model (i = 0, 3, 6, ...) is written with mixed line ends and the rest with
        // CRLF, so the scan meets both.
        model.line_ends = i % 3 == 0 ? tools::LineEnds::Mixed : tools::LineEnds::CrLf;
        model.air_size = kAirSize;
        tools::write_aircraft(f.aircraft_folder, model, tools::CfgStyle::Fsx);
        // These two paths are the only files the baseline reads, so they name aircraft.cfg and the
        // .air file called after model.sim inside the folder the writer created.
        const std::string folder = platform::join_path(f.aircraft_folder, model.folder);
        f.files.push_back(platform::join_path(folder, "aircraft.cfg"));
        f.files.push_back(platform::join_path(folder, model.sim + ".air"));
    }
    return f;
}

using Clock = std::chrono::steady_clock;
// BM_ReadFilesOnce sets this and the scans read it; it stays 0 when the baseline has not run
// first, and then no x_read_once counter is reported.
double read_once_seconds = 0;

double seconds_per_iteration(Clock::time_point start, const benchmark::State& state) {
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    return elapsed.count() / static_cast<double>(state.iterations());
}

void BM_ReadFilesOnce(benchmark::State& state) {
    const Fixture& f = fixture();
    std::size_t bytes = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        for (const auto& path : f.files) {
            const auto text = platform::read_file(path);
            // A file that cannot be read adds nothing instead of stopping the baseline.
            bytes += text ? text->size() : 0;
        }
    }
    // The total wall time of the loop divided by the iteration count gives the mean seconds per
    // pass.
    read_once_seconds = seconds_per_iteration(start, state);
    benchmark::DoNotOptimize(bytes);
    state.counters["files"] = static_cast<double>(f.files.size());
}
BENCHMARK(BM_ReadFilesOnce)->Unit(benchmark::kMillisecond);

void scan(benchmark::State& state, const generator::Edition& edition) {
    const Fixture& f = fixture();
    // The edition's catalogue name is appended straight onto the fixture folder's path, so the
    // catalogue is written inside the temporary folder.
    const std::string catalogue = f.dir.path() + std::string(edition.aircraft_catalogue);
    generator::CatalogueScan result;
    // Peak memory is reset right before the loop, so the fixture's own data is not counted; the
    // folder's byte total is the input for peak_vs_input.
    const std::uint64_t peak_start = bench_support::reset_peak_memory();
    const auto start = Clock::now();
    for (auto _ : state) {
        result = generator::scan_aircraft_folder(edition, f.aircraft_folder, catalogue);
    }
    bench_support::report_peak_memory(state, peak_start,
                                      bench_support::folder_bytes(f.aircraft_folder));
    const double seconds = seconds_per_iteration(start, state);
    // Each iteration overwrites result, so the line count comes from the last scan.
    state.counters["lines"] = static_cast<double>(result.lines);
    if (read_once_seconds > 0) state.counters["x_read_once"] = seconds / read_once_seconds;
}

void BM_ScanFsx(benchmark::State& state) {
    scan(state, generator::fsx_edition());
}
BENCHMARK(BM_ScanFsx)->Unit(benchmark::kMillisecond);

void BM_ScanFs2004(benchmark::State& state) {
    scan(state, generator::fs2004_edition());
}
BENCHMARK(BM_ScanFs2004)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
