#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class AttackArea;
class DetectArea;
class Unit;
class UnitSoundController;
namespace engine {
class Transform;
}

// An enemy's brain: keeps one attack target, the nearest hostile unit its detection area
// holds, until that target dies while detected or is destroyed; derives from it the point
// to walk to, at the unit's own height; tells whether the target is within reach; and deals
// the blow when an attack clip's event calls DealDamage.
class Ai : public engine::Component {
    ENGINE_TYPE(Ai)
public:
    engine::Vec3 targetPosition{0, 0, 0};  // never cleared
    engine::Ref<engine::Transform> attackTarget;
    float rotationSpeed = 5;  // used by the animator behaviours to turn the unit

    bool HasTargetPosition() const;
    void SetTargetPosition();
    engine::Vec3 GetTargetPosition() const { return targetPosition; }
    bool HasAttackTarget() const;
    bool IsEnemyUnit(const Unit* unit) const;
    float GetDistanceFromAttackTarget() const;
    // Takes newObject as the target, only when there is none.
    void ChangeAttackTarget(engine::Transform* newObject);
    // The nearest unit of the detection set (destroyed entries are dropped); none when empty.
    Unit* GetNearestEnemy();
    bool IsUnitDetected(const Unit* unit) const;
    bool CanAttackTarget() const;
    // One blow on the target: the unit's rolled damage, the attack sound. Nothing without
    // a target, or once the unit itself is dead.
    virtual void DealDamage();
    void SetDetectAreaRadius(float radius);

    DetectArea* detectionArea() const { return detectArea.get(); }
    AttackArea* reachArea() const { return attackArea.get(); }

protected:
    void Awake() override;
    void Update() override;

    engine::Ref<DetectArea> detectArea;
    engine::Ref<AttackArea> attackArea;

private:
    Unit* GetAttackTargetUnit() const;
    void CheckFields() const;

    engine::Ref<Unit> unit;
    static constexpr float MAX_POSIBLE_DISTANCE = 10;
    engine::Ref<UnitSoundController> soundController;
};
