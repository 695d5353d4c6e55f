/*
 * Turns a press of the interaction key or button into an action on the object that
 * SelectionManager last found in aim. Picking and pushing happen at once, while buying only
 * records the object and starts a hold. Update then adds up the hold time, fills the progress bar
 * and completes the purchase, which ends in the same PickObject as a free pick. Each way out of a
 * hold goes through ResetInteraction.
 */
#include "game/interaction/PlayerInteractionController.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/hud/NotificationManager.h"
#include "game/interaction/IPushable.h"
#include "game/interaction/InteractableObject.h"
#include "game/interaction/SelectionManager.h"
#include "game/items/GameData.h"
#include "game/items/GameManager.h"
#include "game/items/ItemHolder.h"
#include "game/services/Loc.h"
#include "game/settings/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/wiring/Injection.h"

using namespace engine;

ENGINE_DEFINE_TYPE(PlayerInteractionController, Component) {
    t.Inject("selectionManager", &PlayerInteractionController::selectionManager, Quillet::Rule::Any());
    t.Inject("gameManager", &PlayerInteractionController::gameManager, Quillet::Rule::Any());
    t.Inject("itemHolder", &PlayerInteractionController::itemHolder, Quillet::Rule::Any());
    t.Inject("notificationManager", &PlayerInteractionController::notificationManager, Quillet::Rule::Any());
    t.Inject("tutorialManager", &PlayerInteractionController::tutorialManager, Quillet::Rule::Any());
    t.Inject("soundManager", &PlayerInteractionController::soundManager, Quillet::Rule::Any());
    t.Field("holdTime", &PlayerInteractionController::holdTime);
    t.Field("progressBar", &PlayerInteractionController::progressBar);
    t.Operation("CheckInteraction", &PlayerInteractionController::CheckInteraction);
    t.Operation("ResetInteraction", &PlayerInteractionController::ResetInteraction);
}

void PlayerInteractionController::Awake() { Quillet::Injector::Inject(*this); }

void PlayerInteractionController::Update() {
    // The press is handled before the hold time is added, so a new hold already counts this frame.
    // A release is handled before it too, so a hold let go in this frame can no longer complete.
    if (Input::GetKeyDown(KeyCode::E)) CheckInteraction();
    if (Input::GetKeyUp(KeyCode::E)) ResetInteraction();
    if (!isHoldingE) return;
    currentHoldTime += Time::deltaTime();
    // The bar shows the share of the hold that is done: 0.25 seconds of a 1 second hold fill a
    // quarter.
    ShowProgress(currentHoldTime / holdTime);
    if (currentHoldTime >= holdTime) Buy();
}

void PlayerInteractionController::CheckInteraction() {
    InteractableObject* object = selectionManager->lastInteractableObject.get();
    if (!Alive(object)) return;
    switch (object->interaction) {
        case InteractableObject::Interaction::Pick: PickObject(*object); break;
        case InteractableObject::Interaction::Push:
            // An object marked for pushing but without a pushable component does nothing, and
            // neither the tutorial nor the sound reacts.
            if (IPushable* pushable = IPushable::FindOn(object->gameObject())) {
                tutorialManager->HandleInteractionTask(*object);
                pushable->PushAction();
                soundManager->Push();
            }
            break;
        case InteractableObject::Interaction::Buy:
            // Having exactly the price is enough: with 50 money an object for 50 starts the hold,
            // one for 51 shows the message.
            if (GameData::money < object->price) {
                notificationManager->ShowNotificationMessage(Loc::LookupValue("notification_not_enough_money"), 2);
                return;
            }
            // A running hold goes on, with its time so far, for the newly aimed object.
            currentItem = object;
            isHoldingE = true;
            break;
    }
}

void PlayerInteractionController::Buy() {
    // The object may have gone during the hold (with its location): nothing is bought then.
    InteractableObject* bought = currentItem.get();
    if (Alive(bought)) {
        gameManager->AddMoney(-bought->price);
        tutorialManager->HandleBuyTask(*bought);
        // Picking comes last because it may destroy the object, which the price and the tutorial
        // task still need.
        PickObject(*bought);
    }
    // Runs even if the object has gone. With isHoldingE left true and the time past holdTime,
    // Update would call Buy again in the next frame.
    ResetInteraction();
}

// Also called on a release with no hold under way, where it merely writes the idle state again.
void PlayerInteractionController::ResetInteraction() {
    currentItem = nullptr;
    isHoldingE = false;
    currentHoldTime = 0;
    ShowProgress(0);
}

void PlayerInteractionController::ShowProgress(float fraction) {
    if (progressBar) progressBar->SetFillAmount(fraction);
}

void PlayerInteractionController::PickObject(InteractableObject& object) {
    using Type = InteractableObject::Type;
    // The type picks the branch, but weapons and ammo are handed on by itemType, so the two fields
    // must agree on each such object.
    switch (object.type) {
        case Type::Revolver:
        case Type::Rifle:
            itemHolder->EquipByType(object.itemType);
            soundManager->Equip();
            break;
        case Type::RevolverAmmo:
        case Type::RifleAmmo:
            gameManager->AddAmmoByType(object.itemType, object.ammoValue);
            soundManager->Pick();
            break;
        case Type::Cash:
            gameManager->AddMoney(object.moneyValue);
            soundManager->Pick();
            break;
        default:
            // Every type not named above goes into the carried inventory, which stores its type
            // and none of its values.
            selectionManager->AddToInventory(object);
            soundManager->Pick();
            break;
    }
    // The tutorial sees the object before it is destroyed. With isDestroyable false the object
    // stays in the scene after it has been picked.
    tutorialManager->HandlePickTask(object);
    if (object.isDestroyable) scene().Destroy(&object.gameObject());
}
