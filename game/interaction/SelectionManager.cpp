/*
 * Casts a sphere from the camera each frame and publishes the usable object it hits as
 * lastInteractableObject, which other components act on. The prompt and the outline follow that
 * object and are dropped shortly after the aim is lost. The inventory is a stack of types: picking
 * pushes a type, and dropping loads the template named after the top type, throws a new object and
 * then pops the entry.
 */
#include "game/interaction/SelectionManager.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "game/common/SetupManager.h"
#include "game/hud/HudManager.h"
#include "game/hud/NotificationManager.h"
#include "game/player/SimpleCharacterController.h"
#include "game/services/Loc.h"
#include "game/settings/SoundManager.h"
#include "game/train/TrainManager.h"
#include "game/wiring/Injection.h"
#include "game/world/LocationManager.h"

using namespace engine;

ENGINE_DEFINE_TYPE(SelectionManager, Component) {
    t.Inject("hudManager", &SelectionManager::hudManager, Quillet::Rule::Any());
    t.Inject("notificationManager", &SelectionManager::notificationManager, Quillet::Rule::Any());
    t.Inject("locationManager", &SelectionManager::locationManager, Quillet::Rule::Any());
    t.Inject("simpleCharacterController", &SelectionManager::simpleCharacterController, Quillet::Rule::Any());
    t.Inject("trainManager", &SelectionManager::trainManager, Quillet::Rule::Any());
    t.Inject("soundManager", &SelectionManager::soundManager, Quillet::Rule::Any());
    t.Field("dropItemPoint", &SelectionManager::dropItemPoint);
    t.Operation("RemoveFromInventory", &SelectionManager::RemoveFromInventory);
}

void SelectionManager::Awake() { Quillet::Injector::Inject(*this); }

void SelectionManager::Start() {
    hudManager->HideInteraction();
    // Only the aim layer: walls neither count nor block, so an object behind one can be aimed at.
    aimMask = Layers::GetMask({"Interactable Object"});
}

void SelectionManager::Update() {
    InteractableObject* aimed = FindAimed();
    if (!aimed) {
        TryHideOutline();
        return;
    }
    lastHitTime = Time::time();
    // The prompt is written again every frame, even for the same object, because its line can
    // change while in aim, as when the train's engine starts or stops. The outline below changes
    // only with the object.
    hudManager->ShowInteraction(aimed->GetItemName(), aimed->GetDescription());
    if (aimed == lastInteractableObject.get()) return;
    if (Alive(lastInteractableObject.get())) lastInteractableObject->HideOutline();
    aimed->ShowOutline();
    lastInteractableObject = aimed;
}

InteractableObject* SelectionManager::FindAimed() {
    // The view is looked up again only when it went or was switched off: the search allocates.
    if (!Alive(view.get()) || !view->isActiveAndEnabled()) view = Camera::main();
    if (!view) return nullptr;
    const Transform& eye = view->transform();
    RaycastHit hit;
    // The cast has width, so the aim need not be exact: anything on the aim layer within 1 unit of
    // the view's line can be hit, up to 8 units ahead.
    if (!Physics::SphereCast(eye.position(), kCastRadius, eye.forward(), hit, kCastDistance, aimMask)) return nullptr;
    // The component must sit on the very object the hit reports; its parents are not searched.
    auto* object = hit.transform->gameObject().GetComponent<InteractableObject>();
    // A disabled component hides the object from the aim, which is how a freshly dropped one is
    // ignored for a while.
    if (!object || !object->playerInRange || !object->enabled()) return nullptr;
    return object;
}

void SelectionManager::TryHideOutline() {
    // A short grace time keeps the prompt from flickering when the cast misses for a moment. After
    // a hit at 5.00 a miss at 5.05 changes nothing, and one at 5.15 clears the prompt. Until then
    // the object can still be used.
    if (Time::time() - lastHitTime <= hideOutlineDelay) return;
    hudManager->HideInteraction();
    if (Alive(lastInteractableObject.get())) lastInteractableObject->HideOutline();
    lastInteractableObject = nullptr;
}

std::string SelectionManager::InventoryText() const {
    std::string text;
    for (size_t i = 0; i < inventory.size(); ++i) {
        if (i > 0) text += ", ";
        text += NameOf(inventory[i]);
    }
    return text;
}

void SelectionManager::AddToInventory(const InteractableObject& interactable) {
    // Only the type is kept, so values set on this particular object are lost; a later drop takes
    // them from the template.
    inventory.push_back(interactable.type);
    notificationManager->ShowNotification("+ " + Loc::LookupValue(NameOf(interactable.type)));
    Log::Info("[SelectionManager][AddToInventory][inventory]: " + InventoryText());
}

void SelectionManager::RemoveFromInventory() {
    if (inventory.empty()) return;
    const InteractableObject::Type top = inventory.back();
    // The template's name must equal the enum name: a GoldBar is loaded from "Items/GoldBar".
    const std::string path = std::string("Items/") + NameOf(top);
    const Template item = Resources::Load(path);
    if (!item) {
        // The scene must hold a template for every carried type; keep the entry rather than lose it.
        Log::Error("[SelectionManager][RemoveFromInventory] no template at \"" + path + "\"; nothing dropped");
        return;
    }
    notificationManager->ShowNotification("- " + Loc::LookupValue(NameOf(top)));
    GameObject* dropped =
        scene().Instantiate(item, dropItemPoint->position(), IdentityQuat(), locationManager->GetCurrentLocation());
    if (!dropped) return;  // an empty template

    if (auto* interactable = dropped->GetComponent<InteractableObject>()) {
        // Disabled so that the new object, appearing right before the player, is not aimed at
        // straight away.
        interactable->SetEnabled(false);
        // The delayed call holds a Ref and tests it, since the object may be destroyed before the
        // delay has passed.
        Ref<InteractableObject> link = interactable;
        Utility::Invoke(*this, [link] {
            if (Alive(link.get())) link->SetEnabled(true);
        }, kDropAimDelay);
    }
    if (auto* body = dropped->GetComponent<Rigidbody>()) {
        // Someone dropping from the moving train expects the object to travel along, so it is
        // moved from the current location to the train at once, before it has touched anything.
        if (simpleCharacterController->isOnTrain) dropped->transform().SetParent(&trainManager->transform(), true);
        // The player's own velocity is added to the throw: walking forward at 3 gives an impulse
        // of 5 + 3 = 8 along the view of the drop point.
        body->AddForce(dropItemPoint->forward() * kThrowSpeed + simpleCharacterController->velocity, ForceMode::Impulse);
    }
    soundManager->Drop();
    // The entry is popped only here, so the early returns above leave it in the inventory.
    inventory.pop_back();
    Log::Info("[SelectionManager][RemoveFromInventory][inventory]: " + InventoryText());
}
