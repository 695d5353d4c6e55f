/*
 * Swings a melee weapon and lands its blow in the same call. Awake fills the links and ties the
 * select button to the holder. Action triggers the animation and sound, then casts from the camera
 * through StrikeAlong, so the strike does not wait for any moment of the swing.
 */
#include "game/items/MeleeWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/items/ItemHolder.h"
#include "game/items/WeaponHit.h"
#include "game/services/BridgeManager.h"
#include "game/settings/SettingsManager.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(MeleeWeapon, Item) {
    t.Inject("bridgeManager", &MeleeWeapon::bridgeManager, Quillet::Rule::Any());
    t.Inject("animator", &MeleeWeapon::animator, Quillet::Rule::Self());
    t.Inject("itemHolder", &MeleeWeapon::itemHolder, Quillet::Rule::Any());
    t.Inject("fpsCam", &MeleeWeapon::fpsCam, Quillet::Rule::Any());
    t.Inject("settingsManager", &MeleeWeapon::settingsManager, Quillet::Rule::Any());
    t.Field("damage", &MeleeWeapon::damage);
    t.Field("range", &MeleeWeapon::range);
    t.Field("impactForce", &MeleeWeapon::impactForce);
}

void MeleeWeapon::Awake() {
    Quillet::Injector::Inject(*this);
    BindSelectButton(itemHolder);
}

void MeleeWeapon::Action() {
    animator->SetTrigger("Attack");
    PlayAttackSound();
    const engine::Transform& eye = fpsCam->transform();
    // The result is not needed: StrikeAlong has already applied the damage and the force.
    StrikeAlong(eye.position(), eye.forward(), range, damage, impactForce);
    // Only a stamp: Action does not test it before striking.
    nextTimeToAction = engine::Time::time() + 1 / actionRate;
}
