#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;

// A collider that a query shape overlaps, and how to get out of it.
struct OverlapHit {
    Collider* collider = nullptr;
    Vec3 direction{0, 0, 0};  // unit: moving the query shape this way reduces the overlap
    float depth = 0;          // how far to move it along direction to just touch
};

}  // namespace engine
