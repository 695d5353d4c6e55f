/*
 * Picks a target from the detection area and strikes it on request. While there is no target,
 * Update takes the nearest detected unit through ChangeAttackTarget, which also derives
 * targetPosition. CanAttackTarget answers from the attack area's set, and DealDamage passes the
 * unit's damage to the target's Unit. The code here does not move the unit, and it refreshes
 * targetPosition later only when SetTargetPosition is called.
 */
#include "game/units/Ai.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/units/AttackArea.h"
#include "game/units/DetectArea.h"
#include "game/units/Unit.h"
#include "game/units/UnitSoundController.h"
#include "game/wiring/Injection.h"

using engine::Transform;
using engine::Vec3;

ENGINE_DEFINE_TYPE(Ai, engine::Component) {
    t.Field("detectArea", &Ai::detectArea);
    t.Field("attackArea", &Ai::attackArea);
    t.Field("targetPosition", &Ai::targetPosition);
    t.Field("attackTarget", &Ai::attackTarget);
    t.Inject("unit", &Ai::unit, Quillet::Rule::Self());
    t.Field("rotationSpeed", &Ai::rotationSpeed);
    t.Inject("soundController", &Ai::soundController, Quillet::Rule::Self());
    t.Operation("DealDamage", &Ai::DealDamage);
    t.Requires<Unit>();
    t.Requires<UnitSoundController>();
    t.Validate(&Ai::CheckFields);
}

// Both areas are read every frame.
void Ai::CheckFields() const {
    if (!detectArea) throw engine::FieldError("detectArea must name the unit's detection area", "/detectArea");
    if (!attackArea) throw engine::FieldError("attackArea must name the unit's attack area", "/attackArea");
}

void Ai::Awake() { Quillet::Injector::Inject(*this); }

void Ai::Update() {
    // A live target is kept even if another enemy comes nearer.
    if (HasAttackTarget()) return;
    if (!detectArea || detectArea->detectedEnemies.empty()) return;
    if (Unit* e = GetNearestEnemy()) {
        ChangeAttackTarget(&e->transform());
        if (soundController) soundController->PlayIdle();
    }
}

// Compares the squared length, so anything shorter than 0.00001 counts as unset. The world origin
// therefore stands for "no position".
bool Ai::HasTargetPosition() const { return glm::dot(targetPosition, targetPosition) >= 1e-10f; }

void Ai::SetTargetPosition() {
    if (!HasAttackTarget()) return;
    const Vec3 target = attackTarget->position();
    // Takes the unit's own height: for a target at (4, 3, 7) and a unit at height 1 the point is
    // (4, 1, 7).
    targetPosition = Vec3(target.x, transform().position().y, target.z);
}

bool Ai::HasAttackTarget() const {
    const Transform* t = attackTarget.get();
    // A destroyed target counts as none, which lets the next Update choose another.
    return t && !t->gameObject().IsDestroyed();
}

bool Ai::IsEnemyUnit(const Unit* other) const {
    if (!engine::Alive(other)) return false;
    // Hostility is just a difference in tags; units with equal tags are never enemies.
    return other->gameObject().tag() != gameObject().tag();
}

float Ai::GetDistanceFromAttackTarget() const {
    // Without a target the answer is 10. A real target may be farther away, so 10 is no upper
    // limit and does not prove that the target is missing.
    if (!HasAttackTarget()) return MAX_POSIBLE_DISTANCE;
    return glm::length(attackTarget->position() - transform().position());
}

void Ai::ChangeAttackTarget(Transform* newObject) {
    // Replacing a live target takes clearing attackTarget first; until then the call has no
    // effect.
    if (!newObject || HasAttackTarget()) return;
    attackTarget = newObject;
    SetTargetPosition();
}

Unit* Ai::GetNearestEnemy() {
    if (!detectArea) return nullptr;
    UnitSet& set = detectArea->detectedEnemies;
    if (set.empty()) return nullptr;
    Unit* best = nullptr;
    float bestDistance = MAX_POSIBLE_DISTANCE;
    const Vec3 own = transform().position();
    for (auto it = set.begin(); it != set.end();) {
        Unit* u = it->unit.get();
        if (!engine::Alive(u)) {
            // erase returns the following entry, so the iterator must not be advanced again on
            // this path.
            it = set.erase(it);
            continue;
        }
        const float d = glm::length(u->transform().position() - own);
        // The first entry is taken however far it is; then only a strictly nearer one.
        if (!best || d < bestDistance) {
            // With units at 12 and 15 the one at 12 wins, although bestDistance starts at 10.
            best = u;
            bestDistance = d;
        }
        ++it;
    }
    return best;
}

bool Ai::IsUnitDetected(const Unit* u) const { return u && detectArea && Holds(detectArea->detectedEnemies, u); }

bool Ai::CanAttackTarget() const {
    if (!HasAttackTarget() || !attackArea) return false;
    const Unit* u = GetAttackTargetUnit();
    // Reach means membership in the attack area's set, not a measured distance; a target without a
    // Unit is never within reach.
    return u && Holds(attackArea->attackAreaEnemies, u);
}

void Ai::DealDamage() {
    if (!HasAttackTarget()) return;
    // A blow whose event comes after its own unit died would strike from the grave.
    if (!unit || unit->IsDead()) return;
    Unit* target = GetAttackTargetUnit();
    // The target may have no Unit component; the blow then ends here, with neither sound nor
    // damage.
    if (!engine::Alive(target)) return;
    const Damage damage = unit->GetDamage();
    if (soundController) soundController->PlayAttack();
    target->TakeDamage(damage);
}

void Ai::SetDetectAreaRadius(float radius) {
    if (!detectArea) return;
    // Changes the radius only if the area's object has a capsule collider; otherwise the call does
    // nothing.
    if (auto* capsule = detectArea->gameObject().GetComponent<engine::CapsuleCollider>()) capsule->SetRadius(radius);
}

Unit* Ai::GetAttackTargetUnit() const {
    return HasAttackTarget() ? attackTarget->gameObject().GetComponent<Unit>() : nullptr;
}
