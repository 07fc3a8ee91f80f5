// A random source for tests: hands out scripted fractions in order, then `fallback`, and records
// every seed it is given.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "generator/traffic/random_source.h"

namespace test_support {

class ScriptedRandom final : public generator::RandomSource {
  public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::deque<double> fractions, double fallback = 0.0)
        : fractions(std::move(fractions)), fallback(fallback) {}

    void seed(std::uint32_t value) override { seeds.push_back(value); }
    double next_fraction() override {
        ++draws;
        if (fractions.empty()) return fallback;
        const double f = fractions.front();
        fractions.pop_front();
        return f;
    }

    std::deque<double> fractions;
    double fallback = 0.0;
    std::vector<std::uint32_t> seeds;
    int draws = 0;
};

// The fraction that makes random_upto(n) give `value`: the middle of its interval.
inline double fraction_for(int value, int n) {
    return (value - 0.5) / n;
}

}  // namespace test_support
