#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// The nearest hit of a ray or a swept shape.
struct RaycastHit {
    Vec3 point{0, 0, 0};   // on the surface of the collider hit
    Vec3 normal{0, 0, 0};  // unit surface normal there, facing the query
    float distance = 0;    // along the direction, from the query's start
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, if it has one
    Transform* transform = nullptr;  // of the body's object when there is a body, else of the collider's
};

}  // namespace engine
