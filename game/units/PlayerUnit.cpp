#include "game/units/PlayerUnit.h"

#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/hud/HudManager.h"
#include "game/items/GameManager.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(PlayerUnit, Unit) {
    t.Inject("hudManager", &PlayerUnit::hudManager, Quillet::Rule::Any());
    t.Inject("gameManager", &PlayerUnit::gameManager, Quillet::Rule::Any());
    t.Operation("Revive", &PlayerUnit::Revive);
}

void PlayerUnit::Awake() { Quillet::Injector::Inject(*this); }

// The player's attack range stays 0 to 0: nothing uses it.
void PlayerUnit::Start() { SetMaxHealth(); }

void PlayerUnit::TakeDamage(Damage damage) {
    SetHealth(currentHealth - static_cast<float>(damage.value));
    DamageEffect();
    if (currentHealth < 1) Death();
}

void PlayerUnit::DamageEffect() {
    if (engine::Image* image = hudManager->playerDamageImage) {
        engine::DOKill(*image);
        image->SetColor({1, 1, 1, 1});
        engine::DOFade(*image, 0, 0.5f).SetEase(engine::Ease::OutQuad);
    }
    if (engine::Camera* camera = engine::Camera::main()) {
        // Completing the running shake first puts the camera back at rest, so that the new
        // shake starts from there and the camera does not drift off its place.
        if (cameraShake.IsActive()) cameraShake.Kill(true);
        cameraShake = engine::DOShakePosition(camera->transform(), 0.2f, 0.5f, 10, 90, false, true,
                                              engine::ShakeRandomnessMode::Full);
    }
}

void PlayerUnit::Death() {
    OnUnitDeathEventsInvoke();
    hudManager->ShowDefeatMenu();
    gameManager->DisableControl();
}

void PlayerUnit::Revive() {
    SetMaxHealth();
    gameManager->EnableControl();
}
