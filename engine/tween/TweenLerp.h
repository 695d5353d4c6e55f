#pragma once
#include <concepts>

#include "engine/core/Math.h"

namespace engine {

// Interpolation of the tweenable values; t may leave [0, 1] for overshooting eases.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color TweenLerp(const Color& a, const Color& b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}
// The shortest arc between two rotations.
inline Quat TweenLerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, t)); }

// A value that tweens through a getter and a setter.
template <class T>
concept Tweenable = std::copyable<T> && requires(T a, T b, float t) {
    { TweenLerp(a, b, t) } -> std::convertible_to<T>;
};

}  // namespace engine
