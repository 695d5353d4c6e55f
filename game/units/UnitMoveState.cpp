/*
 * Steers the agent while the unit walks. Each update first looks for a reason to stop, either no
 * point left or a target in reach, and only then renews the destination; exit clears the path and
 * the IsMoving wish.
 */
#include "game/units/UnitMoveState.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/units/Ai.h"
#include "game/units/TurnTowardTarget.h"

void UnitMoveState::OnStateEnter(engine::Animator& animator, const engine::StateInfo&) {
    ai = animator.gameObject().GetComponent<Ai>();
    agent = animator.gameObject().GetComponent<engine::NavMeshAgent>();
}

void UnitMoveState::OnStateUpdate(engine::Animator& animator, const engine::StateInfo&) {
    if (!ai) return;
    if (!ai->HasTargetPosition()) {
        animator.SetBool("IsMoving", false);
        return;
    }
    if (ai->CanAttackTarget()) {
        animator.SetBool("IsAttacking", true);  // the agent keeps its path until the state is left
        return;
    }
    // Only the walking depends on these: the checks above still end the walk or ask for an attack.
    if (!ai->enabled() || !agent || !agent->enabled()) return;
    ai->SetTargetPosition();
    agent->SetDestination(ai->GetTargetPosition());
    TurnTowardTarget(*ai, animator.transform());
}

void UnitMoveState::OnStateExit(engine::Animator& animator, const engine::StateInfo&) {
    if (agent && agent->enabled()) agent->ResetPath();
    // The idle state only ever raises this, so it has to be lowered here.
    animator.SetBool("IsMoving", false);
}
