#pragma once
#include "engine/physics/RaycastHit.h"

class Unit;

// What a weapon's ray along the camera's view met.
struct WeaponHit {
    bool hit = false;
    engine::RaycastHit ray;
    Unit* unit = nullptr;  // the Unit on the hit collider's own object
};

// Casts from `origin` along `forward` up to `range` on the default layers, passing through
// trigger colliders, and applies the blow: damage (truncated toward zero) to the unit, the
// force −normal × impactForce to a rigid body. A collider whose object is already being
// removed is not a hit.
WeaponHit StrikeAlong(engine::Vec3 origin, engine::Vec3 forward, float range, float damage, float impactForce);
