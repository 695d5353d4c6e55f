/*
 * Drives the attack from the animator's callbacks. Entry looks up the brain, unit and agent that
 * the updates work with; each update turns the unit, then sets an attack trigger or waits for the
 * next one, and clears IsAttacking when there is nothing in reach.
 */
#include "game/units/UnitAttackState.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/units/Ai.h"
#include "game/units/TurnTowardTarget.h"
#include "game/units/Unit.h"

void UnitAttackState::OnStateEnter(engine::Animator& animator, const engine::StateInfo&) {
    ai = animator.gameObject().GetComponent<Ai>();
    unit = animator.gameObject().GetComponent<Unit>();
    agent = animator.gameObject().GetComponent<engine::NavMeshAgent>();
    if (agent && agent->enabled()) agent->ResetPath();
}

void UnitAttackState::OnStateUpdate(engine::Animator& animator, const engine::StateInfo&) {
    if (!ai || !unit) return;
    if (ai->HasAttackTarget()) {
        TurnTowardTarget(*ai, animator.transform());
        if (ai->CanAttackTarget()) {
            const float now = engine::Time::time();
            if (now > unit->nextAttackTime) {
                const int variant = engine::Random::Range(1, unit->attackAnimationNumber + 1);
                animator.SetTrigger("Attack" + std::to_string(variant));
                // At attack speed 2, an attack at 10 s allows the next one in the first frame
                // after 10.5 s.
                unit->nextAttackTime = now + 1 / unit->GetAttackSpeed();
            }
            // Also reached while waiting between attacks, so IsAttacking stays set.
            return;
        }
    }
    animator.SetBool("IsAttacking", false);
}
