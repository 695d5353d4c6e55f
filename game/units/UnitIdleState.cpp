/*
 * Makes the same decision on entry and in each update: find a target if there is none, then raise
 * IsAttacking or IsMoving on the animator.
 */
#include "game/units/UnitIdleState.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/units/Ai.h"
#include "game/units/Unit.h"

void UnitIdleState::OnStateEnter(engine::Animator& animator, const engine::StateInfo&) {
    ai = animator.gameObject().GetComponent<Ai>();
    Decide(animator);
}

void UnitIdleState::OnStateUpdate(engine::Animator& animator, const engine::StateInfo&) { Decide(animator); }

void UnitIdleState::Decide(engine::Animator& animator) {
    if (!ai) return;
    if (!ai->HasAttackTarget())
        if (Unit* e = ai->GetNearestEnemy()) ai->ChangeAttackTarget(&e->transform());  // no sound here
    // Asked after the target may have changed, so a unit just picked can be attacked in the same
    // frame. The return keeps IsMoving from being raised as well.
    if (ai->CanAttackTarget()) {
        animator.SetBool("IsAttacking", true);
        return;
    }
    if (ai->HasTargetPosition()) animator.SetBool("IsMoving", true);
}
