#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;

// What a ground probe found under a character capsule.
struct GroundInfo {
    Vec3 point{0, 0, 0};        // where the capsule touches the ground
    Vec3 normal{0, 0, 0};       // contact normal there: from the ground toward the capsule
    Vec3 floorNormal{0, 0, 0};  // normal of the floor plane to walk along; on a ledge, its top face
    Collider* collider = nullptr;
    bool isOnFloor = false;     // not too steep to stand on
};

}  // namespace engine
