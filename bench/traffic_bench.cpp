// One FSX-edition generation up to the hand-over to the compiler (2,000 checked airports out of
// a list of 24,000, 500 checked aircraft, one minute between actions), against writing a file
// of the same size in the same run. The counter vs_write is generation time / write time.
// Then the re-timing of a full day's compiled flight plans (720, one minute between actions) in
// each edition, with the installed day's plans made from what it keeps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/peak_memory.h"
#include "generator/traffic/generation.h"
#include "generator/traffic/retiming.h"
#include "generator/traffic/traffic_day.h"
#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kListAirports = 24000;
constexpr int kCheckedEvery = 12;  // 2,000 of 24,000
constexpr int kCatalogueLines = 1000;
constexpr int kCheckedAircraft = 500;

std::string code(int i) {
    std::string c = "K";
    for (int k = 0; k < 3; ++k) {
        c += static_cast<char>('A' + i % 26);
        i /= 26;
    }
    return c + static_cast<char>('A' + i % 26);
}

struct Fixture {
    test_support::TempDir dir{"runvale-traffic-bench"};
    generator::GenerationRequest request;

    Fixture() {
        dir.mkdir("zandor");
        std::string database;
        request.edition = &generator::fsx_edition();
        request.program_folder = dir.path();
        request.main_airport = code(0);
        request.time_between_actions = "1";
        request.time_on_ground = "60";
        for (int i = 0; i < kListAirports; ++i) {
            request.airports.push_back(code(i) + ",N40* 38.39',W73* 46.71',13",
                                       i % kCheckedEvery == kCheckedEvery - 1);
            database += code(i) + ",40.64,-73.78,13,Airport " + std::to_string(i) + "\r\n";
        }
        dir.write("airports_tdbb.dat", database);
        std::string catalogue;
        for (int i = 0; i < kCatalogueLines; ++i) {
            const std::string title = "Airliner " + std::to_string(i) + " Livery";
            catalogue += title + ",450,GATE\r\n";
            request.aircraft.push_back(title, i % (kCatalogueLines / kCheckedAircraft) == 0);
        }
        dir.write("aircrafts_FSX.txt", catalogue);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

std::uint64_t written_bytes(const generator::CompilerFiles& files) {
    std::uint64_t total = 0;
    for (const std::string* path : {&files.airports, &files.airport_database, &files.aircraft,
                                    &files.aircraft_types, &files.flight_plans}) {
        for (const auto& e : platform::list_directory(platform::folder_of(*path))) {
            if (platform::equals_ignore_case(e.name, platform::file_name_of(*path))) {
                total += e.size;
            }
        }
    }
    return total;
}

// The baseline: the same number of bytes written in 64 KiB blocks.
void write_same_size(const std::string& path, std::uint64_t bytes) {
    static const std::string block(65536, 'x');
    auto file = platform::AtomicFile::create(path);
    for (std::uint64_t left = bytes; left > 0;) {
        const auto n = static_cast<size_t>(std::min<std::uint64_t>(left, block.size()));
        file->write(std::string_view(block).substr(0, n));
        left -= n;
    }
    file->commit();
}

void BM_FsxGenerationVsWrite(benchmark::State& state) {
    Fixture& f = fixture();
    generator::SeededRandom random;
    const std::string baseline = f.dir.path() + "baseline.bin";
    std::uint64_t bytes = 0;
    double generation_s = 0;
    double write_s = 0;
    // Its input: the catalogue and the data file it reads (the lists come in memory).
    const std::uint64_t input = bench_support::folder_bytes(f.dir.path());
    const std::uint64_t peak_start = bench_support::reset_peak_memory();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto result = generator::generate_input_files(f.request, random);
        const auto middle = std::chrono::steady_clock::now();
        if (!result.written()) state.SkipWithError(result.message.c_str());
        state.PauseTiming();
        bytes = written_bytes(result.files);
        const auto base_start = std::chrono::steady_clock::now();
        write_same_size(baseline, bytes);
        const auto base_end = std::chrono::steady_clock::now();
        state.ResumeTiming();
        generation_s += std::chrono::duration<double>(middle - start).count();
        write_s += std::chrono::duration<double>(base_end - base_start).count();
    }
    state.counters["MB_written"] = static_cast<double>(bytes) / 1e6;
    state.counters["vs_write"] = write_s > 0 ? generation_s / write_s : 0;
    bench_support::report_peak_memory(state, peak_start, input);
}
BENCHMARK(BM_FsxGenerationVsWrite)->Unit(benchmark::kMillisecond)->Iterations(10);

// A day's flight plans as the first compile run gives them back: a slot every two minutes, the
// compiler's flight times between 40 and 400 minutes, every 50th plan left untimed.
std::vector<std::string> compiled_day() {
    std::vector<std::string> lines;
    for (int slot = 2, k = 0; slot < 1440; slot += 2, ++k) {
        const int duration = 40 + (k * 37) % 361;
        const bool untimed = k % 50 == 49;
        const std::string departure = generator::minutes_to_clock(slot);
        const std::string arrival = untimed ? "0:00" : generator::minutes_to_clock(slot + duration);
        lines.push_back("AC#" + std::to_string(1 + k % 500) + ",N" + std::to_string(1000 + k) +
                        ",50%,24h,IFR," + departure + "," + arrival + ",250,F," +
                        std::to_string(1 + k) + "," + code(0) + ",13:00,0:00,260,F," +
                        std::to_string(2 + k) + "," + code(1 + k % 2000));
    }
    return lines;
}

void BM_RetimingAndDay(benchmark::State& state) {
    const auto edition =
        state.range(0) == 0 ? generator::EditionKind::Fs2004 : generator::EditionKind::Fsx;
    const std::vector<std::string> lines = compiled_day();
    generator::SeededRandom random;
    for (auto _ : state) {
        const auto result = generator::retime_flight_plans(edition, lines, code(0), 60, random);
        std::vector<generator::DayPlan> plans;
        plans.reserve(result.kept.size());
        for (const auto& kept : result.kept) plans.push_back(kept.plan);
        benchmark::DoNotOptimize(plans.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_RetimingAndDay)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
