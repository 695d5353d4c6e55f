#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {
float Wrap360(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    float len = glm::length(axis);
    if (len < 1e-12f) return IdentityQuat();
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quat FromEuler(Vec3 d) {
    return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

Vec3 ToEuler(Quat q) {
    q = glm::normalize(q);
    // Rotation matrix of y * x * z; read the angles back from its entries.
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    float sx = -m[2][1];
    sx = glm::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all of the remaining turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    float lf = glm::length(from), lt = glm::length(to);
    if (lf < 1e-12f || lt < 1e-12f) return IdentityQuat();
    Vec3 f = from / lf, t = to / lt;
    float d = glm::dot(f, t);
    if (d > 0.999999f) return IdentityQuat();
    if (d < -0.999999f) {
        // Half a turn about any axis at right angles to `from`.
        Vec3 axis = glm::cross(std::abs(f.x) < 0.9f ? kRight : kUp, f);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    Vec3 c = glm::cross(f, t);
    return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    float lf = glm::length(forward);
    if (lf < 1e-12f) return IdentityQuat();
    Vec3 f = forward / lf;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Forward parallel to up: any right axis will do.
        r = glm::cross(std::abs(f.z) < 0.9f ? kForward : kRight, f);
    }
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

void ToAngleAxis(Quat q, float& degrees, Vec3& axis) {
    q = glm::normalize(q);
    if (q.w < 0) q = -q;
    float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
    degrees = glm::degrees(2.0f * std::acos(glm::clamp(q.w, -1.0f, 1.0f)));
    axis = s < 1e-6f ? kRight : Vec3(q.x, q.y, q.z) / s;
}

}  // namespace engine
