// Peak resident memory of a benchmark: the kernel's high-water mark (VmHWM) is reset before
// the timed runs and read after them; what the benchmark added at its peak is that mark less
// the resident memory at the reset (the fixture's own data is not counted). Linux only;
// elsewhere the counters read 0.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench_support {

// A field of /proc/self/status in kilobytes ("VmHWM:", "VmRSS:"); 0 when there is none.
inline std::uint64_t status_kb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0) {
            std::istringstream fields(line.substr(field.size()));
            std::uint64_t kb = 0;
            fields >> kb;
            return kb;
        }
    }
    return 0;
}

// Resets the high-water mark; returns the resident memory it starts from, in kilobytes.
inline std::uint64_t reset_peak_memory() {
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
    }
    return status_kb("VmRSS:");
}

// Sets peak_MB (what the benchmark added at its peak; 0 when it reused memory the process
// already held), process_peak_MB (the whole process's mark) and, when the input's size is
// known, peak_vs_input (peak_MB over the input's bytes).
inline void report_peak_memory(benchmark::State& state, std::uint64_t start_kb,
                               std::uint64_t input_bytes) {
    const std::uint64_t peak_kb = status_kb("VmHWM:");
    const double added = static_cast<double>(peak_kb > start_kb ? peak_kb - start_kb : 0) * 1024.0;
    state.counters["peak_MB"] = added / (1024.0 * 1024.0);
    state.counters["process_peak_MB"] = static_cast<double>(peak_kb) / 1024.0;
    if (input_bytes > 0) state.counters["peak_vs_input"] = added / static_cast<double>(input_bytes);
}

// The bytes of every file below a folder: the input of a scan.
inline std::uint64_t folder_bytes(const std::string& folder) {
    std::uint64_t total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) total += entry.file_size(error);
    }
    return total;
}

}  // namespace bench_support
