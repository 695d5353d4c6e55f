/*
 * Works out a flat heading from unit to target and slerps the unit's rotation part of the way to
 * it.
 */
#include "game/units/TurnTowardTarget.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/units/Ai.h"

void TurnTowardTarget(const Ai& ai, engine::Transform& unit) {
    if (!ai.HasAttackTarget()) return;
    engine::Vec3 d = ai.GetTargetPosition() - unit.position();
    const float length = glm::length(d);
    d = length > 1e-5f ? d / length : engine::Vec3(0);
    // Flattened after normalising, so a target almost overhead leaves d tiny and the check below
    // returns before LookRotation gets it.
    d.y = 0;
    if (glm::dot(d, d) < 1e-10f) return;
    // A 0.02 s frame at rotationSpeed 5 covers 0.1 of the remaining turn.
    const float fraction = std::min(1.0f, engine::Time::deltaTime() * ai.rotationSpeed);
    unit.SetRotation(glm::slerp(unit.rotation(), engine::LookRotation(d, engine::kUp), fraction));
}
