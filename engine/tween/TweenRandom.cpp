#include "engine/tween/TweenRandom.h"

namespace engine {

std::uint64_t TweenRandom::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float TweenRandom::Range(float min, float max) {
    // The top 24 bits give a float in [0, 1) exactly.
    const float unit = static_cast<float>(Next() >> 40) / 16777216.0f;
    return min + (max - min) * unit;
}

}  // namespace engine
