// A child program for runner tests: writes each argument on its own line to the file named by
// ARG_DUMP_FILE, after sleeping ARG_DUMP_SLEEP_MS milliseconds when that is set.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

int main(int argc, char** argv) {
    if (const char* ms = std::getenv("ARG_DUMP_SLEEP_MS")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(ms)));
    }
    const char* out = std::getenv("ARG_DUMP_FILE");
    if (out == nullptr) return 2;
    std::ofstream f(out, std::ios::binary | std::ios::app);
    for (int i = 1; i < argc; ++i) f << argv[i] << '\n';
    f << "--end--\n";
    return 0;
}
