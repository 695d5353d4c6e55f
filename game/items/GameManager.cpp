/*
 * Applies changes to money and ammunition and reports each one to the player. AddMoney and
 * AddAmmoByType change the process-wide totals in GameData, then the HUD, and post a notification
 * along the way. DisableControl and EnableControl switch the same three components as a pair.
 */
#include "game/items/GameManager.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "game/hud/HudManager.h"
#include "game/hud/NotificationManager.h"
#include "game/interaction/InteractableObject.h"
#include "game/items/GameData.h"
#include "game/items/Gun.h"
#include "game/items/ItemHolder.h"
#include "game/player/PlayerController.h"
#include "game/player/SimpleCharacterController.h"
#include "game/services/Loc.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(GameManager, engine::Component) {
    t.Inject("simpleCharacterController", &GameManager::simpleCharacterController, Quillet::Rule::Any());
    t.Inject("playerController", &GameManager::playerController, Quillet::Rule::Any());
    t.Inject("hudManager", &GameManager::hudManager, Quillet::Rule::Any());
    t.Inject("notificationManager", &GameManager::notificationManager, Quillet::Rule::Any());
    t.Inject("itemHolder", &GameManager::itemHolder, Quillet::Rule::Any());
    t.Operation("DisableControl", &GameManager::DisableControl);
    t.Operation("EnableControl", &GameManager::EnableControl);
}

namespace {
// The same green for gains and for payments.
constexpr engine::Color kMoneyColor{0, 0.7f, 0, 1};
}  // namespace

// Fills the links declared with t.Inject; the other methods use them unchecked, so this has to run
// first.
void GameManager::Awake() { Quillet::Injector::Inject(*this); }

void GameManager::DisableControl() {
    simpleCharacterController->SetEnabled(false);
    playerController->SetEnabled(false);
    // The holder is included because its Update turns the scroll wheel into item switches.
    itemHolder->SetEnabled(false);
}

void GameManager::EnableControl() {
    simpleCharacterController->SetEnabled(true);
    playerController->SetEnabled(true);
    itemHolder->SetEnabled(true);
}

void GameManager::AddMoney(int amount) {
    // The number brings its own minus sign, so only the plus is added: 50 shows "+50$", -20 shows
    // "-20$".
    notificationManager->ShowNotification((amount >= 0 ? "+" : "") + std::to_string(amount) + "$", kMoneyColor);
    GameData::money += amount;
    hudManager->SetMoney(GameData::money);
}

void GameManager::AddAmmoByType(Item::Type type, int ammo) {
    // The reserve grows before the label is refreshed, since ShowAmmo is handed only the kind and
    // the clip.
    GameData::AddAmmoByType(type, ammo);
    // The label shows the held gun's clip over its reserve: refreshed only for that gun's kind.
    if (engine::GameObject* held = itemHolder->currentItem.get(); engine::Alive(held))
        if (const Gun* gun = held->GetComponent<Gun>(); gun && gun->type == type)
            hudManager->ShowAmmo(type, gun->currentAmmo);
    // The text key is the kind's name plus "Ammo", so Rifle looks up "RifleAmmo".
    notificationManager->ShowNotification("+" + std::to_string(ammo) + " " +
                                          Loc::LookupValue(std::string(NameOf(type)) + "Ammo"));
}
