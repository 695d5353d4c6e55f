/*
 * Fires, reloads and equips a gun. Action takes one cartridge from the clip and casts a single ray
 * from the camera, or starts a reload when the clip is empty and the reserve is not. Reload is a
 * coroutine that marks the gun busy, waits, then moves cartridges from the shared GameData reserve
 * into the clip. ReloadRun ties that mark to the life of the coroutine. Shots and reloads both
 * refresh the HUD label after changing the clip.
 */
#include "game/items/Gun.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/hud/HudManager.h"
#include "game/items/GameData.h"
#include "game/items/GunRecoil.h"
#include "game/items/GunReload.h"
#include "game/items/ItemHolder.h"
#include "game/items/WeaponHit.h"
#include "game/services/BridgeManager.h"
#include "game/settings/SettingsManager.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(Gun, Item) {
    t.Inject("fpsCam", &Gun::fpsCam, Quillet::Rule::Any());
    t.Inject("gunRecoil", &Gun::gunRecoil, Quillet::Rule::Self());
    t.Inject("gunReload", &Gun::gunReload, Quillet::Rule::Self());
    t.Inject("itemHolder", &Gun::itemHolder, Quillet::Rule::Any());
    t.Inject("bridgeManager", &Gun::bridgeManager, Quillet::Rule::Any());
    t.Inject("hudManager", &Gun::hudManager, Quillet::Rule::Any());
    t.Inject("settingsManager", &Gun::settingsManager, Quillet::Rule::Any());
    t.Field("muzzleFlashContainer", &Gun::muzzleFlashContainer);
    t.Field("muzzleFlashPrefab", &Gun::muzzleFlashPrefab);
    t.Field("damage", &Gun::damage);
    t.Field("range", &Gun::range);
    t.Field("impactForce", &Gun::impactForce);
    t.Field("maxAmmo", &Gun::maxAmmo);
    t.Field("reloadTime", &Gun::reloadTime);
    t.Field("impactEffect", &Gun::impactEffect);
    // Both helpers are injected from the gun's own object, so that object has to carry them.
    t.Requires<GunRecoil>();
    t.Requires<GunReload>();
    t.Validate(&Gun::CheckFields);
}

void Gun::CheckFields() const {
    using engine::FieldError;
    if (!muzzleFlashContainer) throw FieldError("muzzleFlashContainer must name where muzzle flashes go", "/muzzleFlashContainer");
    if (!muzzleFlashPrefab) throw FieldError("muzzleFlashPrefab must name the muzzle flash template", "/muzzleFlashPrefab");
    if (!impactEffect) throw FieldError("impactEffect must name the impact effect template", "/impactEffect");
    if (maxAmmo < 0) throw FieldError("maxAmmo must not be negative", "/maxAmmo");
}

void Gun::Awake() {
    Quillet::Injector::Inject(*this);
    BindSelectButton(itemHolder);
    // The first clip is full without drawing on the reserve.
    currentAmmo = maxAmmo;
}

int Gun::Reserve() const { return GameData::GetAmmoByType(type); }

void Gun::Update() {
    if (isReloading) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::R) && !settingsManager->isPaused && Reserve() >= 1)
        StartRoutine(Reload());
}

void Gun::Action() {
    if (currentAmmo > 0) {
        // Time of this use plus one interval: at time 10 with actionRate 15 it becomes about
        // 10.07.
        nextTimeToAction = engine::Time::time() + 1 / actionRate;
        Shoot();
    } else if (Reserve() >= 1) {
        StartRoutine(Reload());
    }
}

void Gun::Shoot() {
    --currentAmmo;
    hudManager->ShowAmmo(type, currentAmmo);
    if (engine::GameObject* flash = scene().Instantiate(muzzleFlashPrefab, muzzleFlashContainer))
        scene().Destroy(flash, 0.1f);
    PlayAttackSound();
    gunRecoil->DoRecoil();
    const engine::Transform& eye = fpsCam->transform();
    const WeaponHit hit = StrikeAlong(eye.position(), eye.forward(), range, damage, impactForce);
    // A unit gets no impact effect; only other surfaces do.
    if (!hit.hit || hit.unit) return;
    // The effect faces out of the surface and stays with what was hit.
    scene().Instantiate(impactEffect, hit.ray.point, engine::LookRotation(hit.ray.normal),
                        &hit.ray.collider->transform());
}

// Counts a run while it lives. A run cut short (its owner deactivated or destroyed) that was
// the last one clears the gun's mark, so that a gun switched away mid-reload is not left
// refusing switches and the R key. It reaches the gun through a link: a run owned by another
// component may outlive the gun.
class Gun::ReloadRun {
public:
    explicit ReloadRun(Gun& gun) : gun_(&gun) { ++gun.reloadRuns; }
    ~ReloadRun() {
        Gun* gun = gun_;
        if (gun && --gun->reloadRuns == 0 && !finished_) gun->isReloading = false;
    }
    // A copy would lower the count a second time for a single increment.
    ReloadRun(const ReloadRun&) = delete;
    ReloadRun& operator=(const ReloadRun&) = delete;
    bool GunAlive() const { return gun_.get() != nullptr; }
    void Finish() { finished_ = true; }

private:
    engine::Ref<Gun> gun_;
    bool finished_ = false;
};

engine::Routine Gun::Reload() {
    // A local of the coroutine, so destroying the routine during the wait still runs the
    // destructor.
    ReloadRun run(*this);
    isReloading = true;
    gunReload->Reload();
    co_await engine::WaitForSeconds{reloadTime};
    // The gun may have gone during the wait, so no member may be touched before this check.
    if (!run.GunAlive()) co_return;
    // Read after the wait, so changes to the clip or reserve meanwhile are included. With maxAmmo
    // 6 and 2 in the clip, need is 4: a reserve of 3 gives a clip of 5 and leaves 0, a reserve of
    // 10 gives 6 and leaves 6.
    const int need = maxAmmo - currentAmmo;
    const int reserve = Reserve();
    if (reserve < need) {
        currentAmmo += reserve;
        GameData::AddAmmoByType(type, -reserve);
    } else {
        GameData::AddAmmoByType(type, -need);
        currentAmmo = maxAmmo;
    }
    hudManager->ShowAmmo(type, currentAmmo);
    isReloading = false;
    // From here the destructor only lowers the count.
    run.Finish();
}

void Gun::Equip() {
    // Ownership comes first, because SelectCurrentItem counts owned items to decide whether the
    // change button shows.
    Item::Equip();
    itemHolder->currentItem = &gameObject();
    itemHolder->SelectCurrentItem();
}
