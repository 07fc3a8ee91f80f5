// Quarnel's collection run over a synthetic FS2004 scenery of 16,000 files in 120 areas
// holding 24,000 airports, over the same files holding four times as many, and over a
// synthetic FSX scenery of 13,000 files holding 24,000 named airports. The baseline,
// measured in the same run on the same warm files, merely opens and reads every file once.
// Counters, each a ratio of mean times per iteration, on the wall clock and (suffix _cpu) in
// process CPU time, which other work on a busy machine disturbs less: vs_read_once = run /
// baseline of the same files; vs_x1_run = this run / the run over the 24,000 airports.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "builder/collection_run.h"
#include "tests/support/temp_dir.h"
#include "tools/scenery_writer.h"

namespace {

using quarnel::QuietObserver;

struct Scenery {
    test_support::TempDir sim{"quarnel-bench"};
    test_support::TempDir out{"quarnel-bench-out"};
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

using Clock = std::chrono::steady_clock;

// Wall and CPU seconds per iteration of one benchmark.
struct Times {
    double wall = 0;
    double cpu = 0;
};

class Stopwatch {
  public:
    Times per_iteration(benchmark::IterationCount n) const {
        const double iterations = static_cast<double>(n);
        return {std::chrono::duration<double>(Clock::now() - wall_).count() / iterations,
                static_cast<double>(std::clock() - cpu_) / CLOCKS_PER_SEC / iterations};
    }

  private:
    Clock::time_point wall_ = Clock::now();
    std::clock_t cpu_ = std::clock();
};

std::map<int, Times> baseline;
std::map<int, Times> runs;

void set_ratio(benchmark::State& state, const std::string& name, Times a, Times b) {
    state.counters[name] = a.wall / b.wall;
    state.counters[name + "_cpu"] = a.cpu / b.cpu;
}

void BM_ReadEveryFileOnce(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const Scenery& s = scenery(scale);
    read_every_file(s);  // warm the cache
    const Stopwatch watch;
    for (auto _ : state) benchmark::DoNotOptimize(read_every_file(s));
    baseline[scale] = watch.per_iteration(state.iterations());
    state.counters["files"] = static_cast<double>(s.files.size());
}

void BM_CollectionRun(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const Scenery& s = scenery(scale);
    QuietObserver observer;
    const Stopwatch watch;
    for (auto _ : state) {
        const auto code = quarnel::RunCollection(quarnel::SimVersion::Fs2004, s.sim.path(),
                                                 s.out.path(), observer);
        if (code != quarnel::ResultCode::Success) state.SkipWithError("run failed");
    }
    runs[scale] = watch.per_iteration(state.iterations());
    if (baseline.count(scale)) set_ratio(state, "vs_read_once", runs[scale], baseline[scale]);
    if (scale != 1 && runs.count(1)) set_ratio(state, "vs_x1_run", runs[scale], runs[1]);
}

// The FSX scenery of the size of FSX's own: 13,000 files holding 24,000 airports with their
// names; the run also writes the airport database file.
const Scenery& fsx_scenery() {
    static Scenery made;
    if (made.files.empty()) {
        scenery_fixture::SyntheticScenery size;
        size.files = 13000;
        made.files = scenery_fixture::WriteSyntheticFsxScenery(made.sim.path(), size);
    }
    return made;
}

Times fsx_baseline;

void BM_ReadEveryFsxFileOnce(benchmark::State& state) {
    const Scenery& s = fsx_scenery();
    read_every_file(s);
    const Stopwatch watch;
    for (auto _ : state) benchmark::DoNotOptimize(read_every_file(s));
    fsx_baseline = watch.per_iteration(state.iterations());
    state.counters["files"] = static_cast<double>(s.files.size());
}

void BM_FsxCollectionRun(benchmark::State& state) {
    const Scenery& s = fsx_scenery();
    QuietObserver observer;
    const Stopwatch watch;
    for (auto _ : state) {
        const auto code =
            quarnel::RunCollection(quarnel::SimVersion::Fsx, s.sim.path(), s.out.path(), observer);
        if (code != quarnel::ResultCode::Success) state.SkipWithError("run failed");
    }
    set_ratio(state, "vs_read_once", watch.per_iteration(state.iterations()), fsx_baseline);
}

// Each run of the baseline precedes the runs it is compared with.
BENCHMARK(BM_ReadEveryFileOnce)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CollectionRun)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadEveryFileOnce)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CollectionRun)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadEveryFsxFileOnce)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FsxCollectionRun)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
