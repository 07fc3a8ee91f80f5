// A collection run as the window makes it (worker thread, queued reports into the log and the
// progress dialog) over a synthetic FS2004 scenery of 16,000 files in 120 areas holding 24,000
// airports. The baseline, measured in the same run on the same warm files, is the core's run on
// the calling thread with an observer that shows nothing. Counter: vs_core_run = window run /
// baseline.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <optional>

#include "builder/collection_run.h"
#include "builder/ui/quarnel_window.h"
#include "platform/interaction.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/temp_dir.h"
#include "tools/scenery_writer.h"

namespace {

using quarnel::QuietObserver;

struct Scenery {
    Scenery() { scenery_fixture::WriteSyntheticFs2004Scenery(sim.path(), {}); }
    test_support::TempDir sim{"quarnel-bench"};
    test_support::TempDir program{"quarnel-bench-program"};
};

const Scenery& scenery() {
    static const Scenery made;
    return made;
}

using Clock = std::chrono::steady_clock;
std::optional<double> core_seconds;

void BM_CoreRun(benchmark::State& state) {
    const Scenery& s = scenery();
    QuietObserver observer;
    // One run first, untimed: the freshly written files settle and are read into the cache.
    quarnel::RunCollection(quarnel::SimVersion::Fs2004, s.sim.path(), s.program.path(), observer);
    const auto start = Clock::now();
    for (auto _ : state) {
        const auto code = quarnel::RunCollection(quarnel::SimVersion::Fs2004, s.sim.path(),
                                                 s.program.path(), observer);
        if (code != quarnel::ResultCode::Success) state.SkipWithError("run failed");
    }
    core_seconds = std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();
}

void BM_WindowRun(benchmark::State& state) {
    const Scenery& s = scenery();
    s.program.write("Quarnel.ini", "[General]\r\nFS2004Folder=" + s.sim.path() + "\r\n");
    test_support::ScriptedInteraction interaction;
    quarnel::QuarnelWindow window(s.program.path(), {}, interaction, nullptr);
    window.Open();
    window.show();
    const auto start = Clock::now();
    for (auto _ : state) {
        if (window.Collect(quarnel::SimVersion::Fs2004) != quarnel::ResultCode::Success) {
            state.SkipWithError("run failed");
        }
    }
    const double seconds =
        std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();
    if (core_seconds) state.counters["vs_core_run"] = seconds / *core_seconds;
}

// The baseline runs first and warms the files for both. The window's run works on another
// thread, so both are timed by the clock on the wall.
BENCHMARK(BM_CoreRun)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_WindowRun)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The windows need no screen for this measurement.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
