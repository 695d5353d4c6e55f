#pragma once
#include "engine/tween/Tween.h"
#include "game/units/Unit.h"

class HudManager;
class GameManager;

// The player's health: a hit flashes the HUD's damage image and shakes the camera; death
// shows the defeat menu and switches the controls off. No hit or death animation, no bar
// timer, and hits keep being taken while dead.
class PlayerUnit : public Unit {
    ENGINE_TYPE(PlayerUnit)
public:
    void TakeDamage(Damage damage) override;
    void Death() override;
    // Full health and the controls back; the defeat menu stays.
    void Revive();

protected:
    void Awake() override;
    void Start() override;

private:
    void DamageEffect();

    engine::Ref<HudManager> hudManager;
    engine::Ref<GameManager> gameManager;
    engine::Tween cameraShake;
};
