// The generator's start-up to the shown main window, and one keystroke of the airport search,
// at real size: 30,000 airports and 3,000 aircraft. The baseline, measured in the same run, is
// reading the four list and selection files line by line.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "generator/windows/launch.h"
#include "platform/text_file.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAirports = 30000;
constexpr int kAircraft = 3000;

// Writes i as four letters in base 26, filling from the last letter: 30 gives "AABE" (30 = 1 * 26
// + 4); larger values wrap around.
std::string code_of(int i) {
    std::string code(4, 'A');
    for (int k = 3; k >= 0; --k, i /= 26)
        code[static_cast<size_t>(k)] = static_cast<char>('A' + i % 26);
    return code;
}

// A program folder of the FS2004 edition at real size.
const test_support::TempDir& program_folder() {
    static test_support::TempDir dir("runvale-bench");
    static bool made = false;
    if (!made) {
        std::string airports, airports_used, aircraft, aircraft_used;
        char line[96];
        for (int i = 0; i < kAirports; ++i) {
            // Airport i gets code_of(i * 15); %-4.4s keeps exactly four characters, degrees cycle
            // as i % 90 and i % 180, and minutes run from 0.00 to 59.99.
            std::snprintf(line, sizeof line, "%-4.4s,N%d* %.2f',E%d* %.2f',%d\r\n",
                          code_of(i * 15).c_str(), i % 90, (i % 6000) / 100.0, i % 180,
                          (i % 5900) / 100.0, i % 9000);
            airports += line;
            // Every 500th airport is marked used (60 of 30,000), and below every 40th aircraft (75
            // of 3,000).
            airports_used += i % 500 == 0 ? "1\r\n" : "0\r\n";
        }
        for (int i = 0; i < kAircraft; ++i) {
            aircraft += "AI Aircraft Model " + std::to_string(i) + " Livery,450\r\n";
            aircraft_used += i % 40 == 0 ? "1\r\n" : "0\r\n";
        }
        dir.write("airports_FS2004.txt", airports);
        dir.write("airports_used.ini", airports_used);
        dir.write("aircrafts_FS2004.txt", aircraft);
        dir.write("aircrafts_used.ini", aircraft_used);
        dir.write("fspath.ini", "/sim/fs9/\r\n");
        // The selected airport is code_of(300000), the code of list entry 20,000.
        dir.write("airport.ini", code_of(20000 * 15) + "\r\n");
        dir.write("times.ini", "5\r\n60\r\n");
        // Points the lock folder into the fixture; launches depend on this environment variable,
        // so program_folder must run before any launch.
        qputenv("RUNVALE_LOCK_DIR", QByteArray::fromStdString(dir.mkdir("locks")));
        made = true;
    }
    return dir;
}

size_t read_four_files(const std::string& folder) {
    size_t lines = 0;
    std::string line;
    for (const char* name : {"airports_FS2004.txt", "airports_used.ini", "aircrafts_FS2004.txt",
                             "aircrafts_used.ini"}) {
        auto reader = platform::LineReader::open(folder + name);
        while (reader && reader->next(line)) ++lines;
    }
    return lines;
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A program folder with no lists at all: what the window costs whatever the data.
const test_support::TempDir& empty_program_folder() {
    static test_support::TempDir dir("runvale-bench-empty");
    static bool made = false;
    if (!made) {
        dir.write("fspath.ini", "/sim/fs9/\r\n");
        made = true;
    }
    return dir;
}

struct Session {
    test_support::ScriptedInteraction ui;
    // Declared after ui, so ui is constructed before the context that is given it.
    generator::ProgramContext context{generator::fs2004_edition(), ui};
    generator::Launched launched;

    void launch(const std::string& folder = program_folder().path()) {
        generator::LaunchServices services;
        services.program_folder = folder;
        // The simulator search always finds nothing, so the launch never depends on an installed
        // simulator.
        services.find_simulator = [] { return std::string(); };
        launched = generator::launch(context, services);
        // One pass of the event loop, so the time also covers layout and painting.
        QCoreApplication::processEvents();  // laid out and painted
    }
};

void BM_StartupToShownWindow(benchmark::State& state) {
    const std::string folder = program_folder().path();
    double baseline_ms = 0;
    double startup_ms = 0;
    for (auto _ : state) {
        // The baseline is timed inside the same iteration, so the reading and the launch see the
        // same cache state.
        const auto read_start = Clock::now();
        benchmark::DoNotOptimize(read_four_files(folder));
        const double read_ms = ms_since(read_start);

        Session session;
        const auto start = Clock::now();
        session.launch();
        const double shown_ms = ms_since(start);
        if (session.launched.outcome != generator::LaunchOutcome::Shown) {
            state.SkipWithError("the main window was not shown");
            // Stops the loop after the first failed launch, so no further iterations are recorded.
            break;
        }
        // With manual time only the launch counts; the baseline read and the Session's
        // construction are left out of the reported time.
        state.SetIterationTime(shown_ms / 1000);
        baseline_ms += read_ms;
        startup_ms += shown_ms;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["read_four_files_ms"] = baseline_ms / n;
    state.counters["startup_ms"] = startup_ms / n;
    // The ratio of the two totals equals the ratio of their means.
    state.counters["ratio_to_reading"] = startup_ms / baseline_ms;
}
BENCHMARK(BM_StartupToShownWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// The parts of the start-up: reading the working files into plain values, and the window
// without any list entries.
void BM_LoadStartValues(benchmark::State& state) {
    const std::string folder = program_folder().path();
    test_support::ScriptedInteraction ui;
    generator::ProgramContext context(generator::fs2004_edition(), ui);
    context.program_folder = folder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator::load_start_values(context, "EDDF"));
    }
}
BENCHMARK(BM_LoadStartValues)->Unit(benchmark::kMillisecond);

void BM_WindowWithEmptyLists(benchmark::State& state) {
    // Called only to set the lock folder before launching.
    program_folder();  // the lock folder
    for (auto _ : state) {
        Session session;
        const auto start = Clock::now();
        session.launch(empty_program_folder().path());
        state.SetIterationTime(ms_since(start) / 1000);
    }
}
BENCHMARK(BM_WindowWithEmptyLists)->UseManualTime()->Unit(benchmark::kMillisecond);

void type_key(QLineEdit* box, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
}

void BM_AirportSearchKeystroke(benchmark::State& state) {
    Session session;
    session.launch();
    // Expects the window to hold a QLineEdit named "airport_search".
    auto* search = session.launched.window->findChild<QLineEdit*>("airport_search");
    search->setFocus();
    // Codes from the start, the middle and the very end of the list, typed in lower case, then
    // a fifth key that leads nowhere and is dropped, then a backspace.
    std::vector<std::pair<int, QString>> keys;
    // Indices 10, 15,000 and 29,999 give the codes of entries at the start, the middle and the end
    // of the list.
    for (int i : {10, kAirports / 2, kAirports - 1}) {
        for (char c : code_of(i * 15)) {
            // The key code is Key_A plus the letter's offset, and the text is the lower-case
            // letter.
            keys.emplace_back(Qt::Key_A + (c - 'A'), QString(QChar(c + ('a' - 'A'))));
        }
        keys.emplace_back(Qt::Key_Q, QStringLiteral("q"));
        // With the "q" dropped, the box holds four letters, so four backspaces empty it before the
        // next code.
        for (int k = 0; k < 4; ++k) keys.emplace_back(Qt::Key_Backspace, QString());
    }
    std::vector<double> times;
    size_t next = 0;
    for (auto _ : state) {
        // Keys repeat in a cycle of 3 × (4 + 1 + 4) = 27 strokes.
        const auto& [key, text] = keys[next++ % keys.size()];
        const auto start = Clock::now();
        type_key(search, key, text);
        QCoreApplication::processEvents();  // the scrolled list is painted
        const double ms = ms_since(start);
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    // For an even count this takes the upper of the two middle values.
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
}
BENCHMARK(BM_AirportSearchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
