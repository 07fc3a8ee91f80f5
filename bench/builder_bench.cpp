// Quarnel's collection run over a synthetic FS2004 scenery of 16,000 files in 120 areas
// holding 24,000 airports, and over the same files holding four times as many. The baseline,
// measured in the same run on the same warm files, merely opens and reads every file once.
// Counters: vs_read_once = run / baseline of the same files; vs_x1_run = this run / the run
// over the 24,000 airports.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "builder/collection_run.h"
#include "tests/support/temp_dir.h"
#include "tools/scenery_writer.h"

namespace {

class QuietObserver : public quarnel::CollectionObserver {
public:
    void begin_run() override {}
    void end_run() override {}
    void set_status(std::string_view) override {}
    void set_progress(unsigned) override {}
    void append_log(quarnel::LogColour, std::string_view) override {}
    void clear_log() override {}
};

struct Scenery {
    testing_support::TempDir sim{"quarnel-bench"};
    testing_support::TempDir out{"quarnel-bench-out"};
    std::vector<std::string> files;
};

// Scenery 1 holds 24,000 airports, scenery 4 four times as many, in the same 16,000 files.
const Scenery& scenery(int scale) {
    static std::map<int, Scenery> made;
    auto [it, fresh] = made.try_emplace(scale);
    if (fresh) {
        scenery_fixture::SyntheticScenery s;
        s.airports *= static_cast<unsigned>(scale);
        s.overrides *= static_cast<unsigned>(scale);
        it->second.files = scenery_fixture::WriteSyntheticFs2004Scenery(it->second.sim.path(), s);
    }
    return it->second;
}

std::size_t read_every_file(const Scenery& s) {
    std::size_t total = 0;
    char buffer[65536];
    for (const auto& path : s.files) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr) continue;
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) total += n;
        std::fclose(f);
    }
    return total;
}

std::map<int, double> baseline_seconds;
std::map<int, double> run_seconds;

using Clock = std::chrono::steady_clock;

void BM_ReadEveryFileOnce(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const Scenery& s = scenery(scale);
    read_every_file(s);  // warm the cache
    const auto start = Clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(read_every_file(s));
    baseline_seconds[scale] =
        std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();
    state.counters["files"] = static_cast<double>(s.files.size());
}

void BM_CollectionRun(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const Scenery& s = scenery(scale);
    QuietObserver observer;
    const auto start = Clock::now();
    for (auto _ : state) {
        const auto code = quarnel::RunCollection(quarnel::SimVersion::Fs2004, s.sim.path(),
                                                 s.out.path(), observer);
        if (code != quarnel::ResultCode::Success) state.SkipWithError("run failed");
    }
    const double seconds =
        std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();
    run_seconds[scale] = seconds;
    if (baseline_seconds.count(scale)) {
        state.counters["vs_read_once"] = seconds / baseline_seconds[scale];
    }
    if (scale != 1 && run_seconds.count(1)) state.counters["vs_x1_run"] = seconds / run_seconds[1];
}

// Each run of the baseline precedes the runs it is compared with.
BENCHMARK(BM_ReadEveryFileOnce)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CollectionRun)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadEveryFileOnce)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CollectionRun)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
