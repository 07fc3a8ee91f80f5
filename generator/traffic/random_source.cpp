#include "generator/traffic/random_source.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace generator {

double SeededRandom::next_fraction() {
    // 2^32 as divisor keeps the result below 1 for every output.
    return static_cast<double>(engine_()) / 4294967296.0;
}

int random_upto(RandomSource& random, int n) {
    const int top = std::max(n, 1);
    const double drawn = std::floor(static_cast<double>(top) * random.next_fraction()) + 1.0;
    // A source that strays outside [0, 1) still yields a number in range.
    if (!(drawn >= 1.0)) return 1;
    return static_cast<int>(std::min(drawn, static_cast<double>(top)));
}

std::uint32_t seconds_since_midnight() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // The generator has one thread, so the shared buffer of localtime is safe here.
    const std::tm* local = std::localtime(&now);
    if (local == nullptr) return 0;
    return static_cast<std::uint32_t>(local->tm_hour * 3600 + local->tm_min * 60 + local->tm_sec);
}

}  // namespace generator

namespace generator {

std::string local_date_time() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::tm* local = std::localtime(&now);
    char text[32] = {};
    if (local == nullptr || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", local) == 0)
        return {};
    return text;
}

}  // namespace generator
