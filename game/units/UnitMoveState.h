#pragma once
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Ref.h"

class Ai;
namespace engine {
class NavMeshAgent;
}

// The walk of a unit: each frame, while both the brain and the agent are enabled, the
// agent heads for the brain's target position and the unit turns toward it; it asks to
// attack once the target is within reach, and to stand once there is no point to walk
// to. Leaving the state stops the agent (when it is enabled).
class UnitMoveState : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    engine::Ref<Ai> ai;
    engine::Ref<engine::NavMeshAgent> agent;
};
