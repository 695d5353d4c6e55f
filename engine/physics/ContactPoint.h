#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;

// One point of a collision, as the receiving side sees it.
struct ContactPoint {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};   // unit, from the other collider toward this one
    float separation = 0;   // negative while the two penetrate
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
