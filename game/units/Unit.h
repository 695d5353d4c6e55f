#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/units/Damage.h"

class Bar;
class UnitSoundController;
namespace engine {
class Animator;
class CapsuleCollider;
}  // namespace engine

// The health of a fighter (the player or an enemy) and its attack statistics. An enemy shows
// its health bar for 3 s after each hit and, once its health is below 1, dies: its collider
// goes off, a death animation plays and its object goes 10 s later.
class Unit : public engine::Component {
    ENGINE_TYPE(Unit)
public:
    Unit();

    int maxHealth = 100;
    int attackDamage = 10;
    float nextAttackTime = 0;  // game time after which the next attack may begin
    // Variants of the attack and death animations: the triggers "Attack1".."AttackN" and
    // "Death1".."DeathN" of the unit's controller.
    static constexpr int kMaxAnimationVariants = 100;
    int attackAnimationNumber = 1;  // 1 to kMaxAnimationVariants
    int deathAnimationNumber = 1;   // 1 to kMaxAnimationVariants

    virtual void TakeDamage(Damage damage);
    virtual void Death();
    virtual float GetAttackSpeed();

    // A whole number from attackMinDamage to attackMaxDamage, both included.
    Damage GetDamage();
    bool IsDead() const { return currentHealth < 1; }
    void SetMaxHealth();
    float health() const { return currentHealth; }
    int minDamage() const { return attackMinDamage; }
    int maxDamage() const { return attackMaxDamage; }

    // unitDeath: raised with the dying unit. A subscriber is known by its owner; removing
    // takes off that owner's latest subscription (one per call).
    using DeathHandler = std::function<void(Unit&)>;
    void AddUnitDeathListener(const void* owner, DeathHandler handler);
    void RemoveUnitDeathListener(const void* owner);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    void SetHealth(float health);
    void ShowHealthBar();
    void HideHealthBar();
    void InitAttackDamage();
    void OnUnitDeathEventsInvoke();

    float attackDamageSpread = 0.1f;
    float attackSpeed = 1;
    int attackMinDamage = 0;
    int attackMaxDamage = 0;
    float currentHealth = 0;
    static constexpr float hideHealthBarTime = 3;
    float lastDamageTakenTimer = 0;
    bool isHealthBarShowed = false;

private:
    void CheckFields() const;
    void WarnAboutMissingVariants() const;

    engine::Ref<Bar> healthBar;
    std::vector<std::pair<const void*, DeathHandler>> unitDeath;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CapsuleCollider> unitCollider;
    engine::Ref<UnitSoundController> unitSoundController;
};
