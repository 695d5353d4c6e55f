#pragma once
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Ref.h"

class Ai;
class Unit;
namespace engine {
class NavMeshAgent;
}

// The attack of a unit: entering it stops the agent (when enabled); each frame the unit
// turns toward its target and, while the target is within reach, sets a random attack
// trigger ("Attack" and 1 to attackAnimationNumber) once per 1 / attack speed seconds of
// game time, the cadence kept on the Unit; without a target in reach it stops attacking.
class UnitAttackState : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    engine::Ref<Ai> ai;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<Unit> unit;
};
