/*
 * Keeps attackAreaEnemies in step with the trigger. An entry that the brain accepts adds the unit
 * and subscribes to its death; an exit or that death takes it out again. Both trigger handlers do
 * nothing until Start has found the brain on the parent object.
 */
#include "game/units/AttackArea.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/units/Ai.h"
#include "game/units/Unit.h"

ENGINE_DEFINE_TYPE(AttackArea, engine::Component) {}

void AttackArea::Start() {
    parant = transform().parent();
    ai = parant ? parant->gameObject().GetComponent<Ai>() : nullptr;
}

void AttackArea::OnTriggerEnter(engine::Collider& other) {
    Unit* u = other.gameObject().GetComponent<Unit>();
    if (!u || !ai || !(ai->IsUnitDetected(u) || ai->IsEnemyUnit(u))) return;
    Insert(attackAreaEnemies, *u);
    // As in the detection area: the handler checks the area is still there.
    u->AddUnitDeathListener(this, [self = engine::Ref<AttackArea>(this)](Unit& dead) {
        if (AttackArea* area = self.get(); engine::Alive(area)) area->OnUnitDeath(dead);
    });
}

void AttackArea::OnTriggerExit(engine::Collider& other) {
    Unit* u = other.gameObject().GetComponent<Unit>();
    if (!u || !ai || !ai->IsEnemyUnit(u)) return;
    // The death subscription stays; if the unit dies later, OnUnitDeath finds nothing to erase.
    Erase(attackAreaEnemies, u);
}

void AttackArea::OnUnitDeath(Unit& dead) { Erase(attackAreaEnemies, &dead); }

void AttackArea::OnDestroy() {
    // A held link can outlive its unit, hence the Alive check.
    for (const UnitEntry& e : attackAreaEnemies)
        if (Unit* u = e.unit.get(); engine::Alive(u)) u->RemoveUnitDeathListener(this);
}
