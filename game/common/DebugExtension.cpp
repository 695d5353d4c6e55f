/*
 * Outlines a sphere with straight debug lines, building its three rings together in a single pass
 * over the angles.
 */
#include "game/common/DebugExtension.h"

#include <cmath>

#include "engine/core/DebugDraw.h"

void DebugExtension::DebugWireSphere(engine::Vec3 position, engine::Color color, float radius, float duration) {
    constexpr int kDegreesPerLine = 10;
    for (int degrees = 0; degrees < 360; degrees += kDegreesPerLine) {
        const float a0 = glm::radians(static_cast<float>(degrees));
        // Each line ends at the angle where the next begins, so the last, from 350 to 360 degrees,
        // closes the ring. The 36 steps draw 108 lines a call.
        const float a1 = glm::radians(static_cast<float>(degrees + kDegreesPerLine));
        const float c0 = radius * std::cos(a0), s0 = radius * std::sin(a0);
        const float c1 = radius * std::cos(a1), s1 = radius * std::sin(a1);
        engine::DebugDraw::DrawLine(position + engine::Vec3(c0, s0, 0), position + engine::Vec3(c1, s1, 0), color, duration);
        engine::DebugDraw::DrawLine(position + engine::Vec3(c0, 0, s0), position + engine::Vec3(c1, 0, s1), color, duration);
        engine::DebugDraw::DrawLine(position + engine::Vec3(0, c0, s0), position + engine::Vec3(0, c1, s1), color, duration);
    }
}
