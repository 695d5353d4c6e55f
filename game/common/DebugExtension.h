#pragma once
#include "engine/core/Math.h"

// Debug drawing helpers.
class DebugExtension {
public:
    DebugExtension() = delete;

    // Three circles of `radius` around `position`, one in each plane of the world
    // axes, drawn as debug lines of 10 degrees of arc kept for `duration` seconds.
    static void DebugWireSphere(engine::Vec3 position, engine::Color color, float radius, float duration);
};
