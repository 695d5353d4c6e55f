#pragma once
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // glm::quat(w, x, y, z)

// The engine's axes: x right, y up, z forward; angles in degrees where a name says Euler.
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline Quat IdentityQuat() { return Quat(1, 0, 0, 0); }

// Rotation of `degrees` about `axis` (normalised here).
Quat AngleAxis(float degrees, Vec3 axis);
// Euler angles in degrees, applied z first, then x, then y.
Quat FromEuler(Vec3 degrees);
// Inverse of FromEuler; each angle in [0, 360).
Vec3 ToEuler(Quat q);
// Rotation that turns `from` onto `to`.
Quat FromToRotation(Vec3 from, Vec3 to);
// Rotation whose forward axis is `forward` and whose up axis is as close to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// Angle in degrees and unit axis of a rotation.
void ToAngleAxis(Quat q, float& degrees, Vec3& axis);

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};

}  // namespace engine
