#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/units/UnitSet.h"

class Ai;
namespace engine {
class Transform;
}

// An enemy's reach: the units inside the trigger on this object (a direct child of the
// unit) that its brain has detected or that are hostile. A unit leaves the set when it
// leaves the trigger or dies; the brain's target is left to the detection area.
class AttackArea : public engine::Component {
    ENGINE_TYPE(AttackArea)
public:
    UnitSet attackAreaEnemies;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnUnitDeath(Unit& unit);

    engine::Ref<engine::Transform> parant;
    engine::Ref<Ai> ai;
};
