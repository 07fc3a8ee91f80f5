// Line reading and path resolution, the two platform services every scan leans on. The
// baseline is a plain read of the same bytes in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

// The static flag makes only the first call write the files; later calls return the same folder.
const test_support::TempDir& fixture() {
    static test_support::TempDir dir("runvale-bench");
    static bool made = false;
    if (!made) {
        std::string text;
        // 30,000 identical 32-byte CRLF lines make 960,000 bytes, which both the whole-file read
        // and the line reader go over.
        for (int i = 0; i < 30000; ++i) text += "EDDF,N50* 1.98',E8* 34.22',364\r\n";
        dir.write("Airports_FS2004.txt", text);
        // The folder is written in mixed case and looked up below in other cases, so resolve_path
        // has to match names regardless of case.
        dir.write("Zandor/Sub/Folder/zandor.ini", "[General]\r\n");
        made = true;
    }
    return dir;
}

void BM_ReadWholeFile(benchmark::State& state) {
    const std::string path = fixture().path() + "Airports_FS2004.txt";
    // The baseline: the same bytes read in one piece.
    for (auto _ : state) benchmark::DoNotOptimize(platform::read_file(path));
}
BENCHMARK(BM_ReadWholeFile);

void BM_LineReader(benchmark::State& state) {
    const std::string path = fixture().path() + "Airports_FS2004.txt";
    for (auto _ : state) {
        auto reader = platform::LineReader::open(path);
        std::string line;
        // Counts every line the reader yields, so none of the reading is skipped.
        size_t n = 0;
        while (reader->next(line)) ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_LineReader);

void BM_ResolveCaseInsensitive(benchmark::State& state) {
    const std::string path = fixture().path() + "zandor/sub/folder/ZANDOR.INI";
    for (auto _ : state) benchmark::DoNotOptimize(platform::resolve_path(path));
}
BENCHMARK(BM_ResolveCaseInsensitive);

}  // namespace

BENCHMARK_MAIN();
