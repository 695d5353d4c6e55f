#pragma once
#include "game/items/Item.h"

class BridgeManager;
class SettingsManager;
namespace engine {
class Animator;
class Camera;
}  // namespace engine

// The shovel: every use swings (its animator's "Attack"), sounds and strikes along the
// camera's view, without a cooldown.
class MeleeWeapon : public Item {
    ENGINE_TYPE(MeleeWeapon)
public:
    float damage = 10;
    float range = 2;         // (unit: m)
    float impactForce = 30;  // force on a struck rigid body

    void Action() override;

protected:
    void Awake() override;

private:
    engine::Ref<BridgeManager> bridgeManager;
    engine::Ref<engine::Animator> animator;
    engine::Ref<ItemHolder> itemHolder;
    engine::Ref<engine::Camera> fpsCam;
    engine::Ref<SettingsManager> settingsManager;
};
