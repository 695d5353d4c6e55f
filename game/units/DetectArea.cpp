#include "game/units/DetectArea.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/units/Ai.h"
#include "game/units/Unit.h"

ENGINE_DEFINE_TYPE(DetectArea, engine::Component) {}

void DetectArea::Start() {
    parant = transform().parent();
    ai = parant ? parant->gameObject().GetComponent<Ai>() : nullptr;
}

void DetectArea::OnTriggerEnter(engine::Collider& other) {
    Unit* u = other.gameObject().GetComponent<Unit>();
    if (!u || !ai || !ai->IsEnemyUnit(u)) return;
    Insert(detectedEnemies, *u);
    // Every accepted entry subscribes again. The handler checks the area is still there:
    // a unit that left keeps its subscription, and may die after the area is gone.
    u->AddUnitDeathListener(this, [self = engine::Ref<DetectArea>(this)](Unit& dead) {
        if (DetectArea* area = self.get(); engine::Alive(area)) area->OnUnitDeath(dead);
    });
}

void DetectArea::OnTriggerExit(engine::Collider& other) {
    Unit* u = other.gameObject().GetComponent<Unit>();
    if (!u || !ai || !ai->IsEnemyUnit(u)) return;
    Erase(detectedEnemies, u);
}

void DetectArea::OnUnitDeath(Unit& dead) {
    if (!Erase(detectedEnemies, &dead)) return;
    if (ai && ai->attackTarget.get() == &dead.transform()) ai->attackTarget = nullptr;
}

void DetectArea::OnDestroy() {
    for (const UnitEntry& e : detectedEnemies)
        if (Unit* u = e.unit.get(); engine::Alive(u)) u->RemoveUnitDeathListener(this);
}
