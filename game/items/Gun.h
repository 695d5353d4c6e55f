#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/items/Item.h"

class GunRecoil;
class GunReload;
class BridgeManager;
class HudManager;
class SettingsManager;
namespace engine {
class Camera;
class Transform;
}  // namespace engine

// A held gun: one hitscan shot along the camera's view per use while the clip holds
// cartridges, otherwise a reload from the reserve of its kind (GameData). The R key reloads
// too. A reload waits reloadTime seconds of game time, then moves what the clip lacks.
class Gun : public Item {
    ENGINE_TYPE(Gun)
public:
    float damage = 10;
    float range = 100;  // (unit: m)
    float impactForce = 30;
    int maxAmmo = 6;
    float reloadTime = 1;  // (unit: s)
    int currentAmmo = 0;   // cartridges in the clip; full when the gun is created

    void Action() override;
    // Also holds the gun and lays it out, whatever the held item is doing.
    void Equip() override;
    // A new reload run, for the caller to run as a routine it owns.
    engine::Routine Reload();

protected:
    void Awake() override;
    void Update() override;

private:
    class ReloadRun;
    void Shoot();
    int Reserve() const;
    void CheckFields() const;

    engine::Ref<engine::Camera> fpsCam;
    engine::Ref<GunRecoil> gunRecoil;
    engine::Ref<GunReload> gunReload;
    engine::Ref<ItemHolder> itemHolder;
    engine::Ref<BridgeManager> bridgeManager;
    engine::Ref<HudManager> hudManager;
    engine::Ref<SettingsManager> settingsManager;
    engine::Ref<engine::Transform> muzzleFlashContainer;
    engine::Template muzzleFlashPrefab;
    engine::Template impactEffect;
    int reloadRuns = 0;  // reload runs under way, whoever owns them
};
