#pragma once
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Ref.h"

class Ai;

// The idle state of a unit: takes the nearest detected unit as target when there is none,
// and asks to attack when the target is within reach, or else to walk when there is a
// point to walk to. It never sets either wish back.
class UnitIdleState : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    void Decide(engine::Animator& animator);

    engine::Ref<Ai> ai;
};
