#pragma once
#include <cstdint>

namespace engine {

// A small seeded generator (splitmix64) for shakes: the same seed gives the same
// shakes on every machine and every run.
class TweenRandom {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x5EEDu;

    explicit TweenRandom(std::uint64_t seed = kDefaultSeed) : state_(seed) {}
    void Seed(std::uint64_t seed) { state_ = seed; }

    std::uint64_t Next();
    // Uniform in [min, max).
    float Range(float min, float max);

private:
    std::uint64_t state_;
};

}  // namespace engine
