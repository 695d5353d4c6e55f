#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/units/UnitSet.h"

class Ai;
namespace engine {
class Transform;
}

// What an enemy notices: the hostile units whose own collider is inside the trigger on
// this object (a direct child of the unit). A unit leaves the set when it leaves the
// trigger or dies; a dying unit that is the brain's target also ends the brain's target.
class DetectArea : public engine::Component {
    ENGINE_TYPE(DetectArea)
public:
    UnitSet detectedEnemies;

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
