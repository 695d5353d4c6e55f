#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;

// One hit of a character move.
struct MoveContact {
    Vec3 position{0, 0, 0};  // on the surface hit
    Vec3 normal{0, 0, 0};    // unit, from the surface toward the capsule
    Collider* collider = nullptr;
};

}  // namespace engine
