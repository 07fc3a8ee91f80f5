// The random draws of a generation. The source is passed in: the program uses SeededRandom,
// seeded afresh from the time of day for every generation; tests script the fractions.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace generator {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Starts a new sequence from the seed.
    virtual void seed(std::uint32_t value) = 0;
    // A uniform fraction in [0, 1).
    virtual double next_fraction() = 0;
};

// Mersenne twister; one fraction per 32-bit output.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint32_t value = 0) : engine_(value) {}
    void seed(std::uint32_t value) override { engine_.seed(value); }
    double next_fraction() override;

  private:
    std::mt19937 engine_;
};

// A whole number from 1 to n, each equally likely: the whole part of n times the next
// fraction, plus 1. An n below 1 counts as 1.
int random_upto(RandomSource& random, int n);

// Seconds since the last local midnight, the seed of every generation.
std::uint32_t seconds_since_midnight();

// The local date and time to the minute, "2026-12-13 14:02".
std::string local_date_time();

}  // namespace generator
