#pragma once

class Ai;
namespace engine {
class Transform;
}

// Turns the unit toward its brain's target position, on the ground plane, by the fraction
// frame time × rotationSpeed (at most all the way); nothing without a target, or with the
// target position straight above, below or at the unit.
void TurnTowardTarget(const Ai& ai, engine::Transform& unit);
