/*
 * Describes a usable object to the HUD and tracks what it touches. Trigger events keep
 * playerInRange, which decides whether the object may be aimed at. Collision events keep a list of
 * train colliders, and that list decides whether the object hangs under the train or under the
 * current location. The outline follows the aim unless the object is permanently highlighted.
 */
#include "game/interaction/InteractableObject.h"

#include <algorithm>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Outline.h"
#include "game/common/SetupManager.h"
#include "game/services/Loc.h"
#include "game/train/TrainManager.h"
#include "game/wiring/Injection.h"
#include "game/world/LocationManager.h"

using namespace engine;

ENGINE_DEFINE_TYPE(InteractableObject, Component) {
    t.Inject("outline", &InteractableObject::outline, Quillet::Rule::Self());
    t.Inject("trainManager", &InteractableObject::trainManager, Quillet::Rule::Any());
    t.Inject("locationManager", &InteractableObject::locationManager, Quillet::Rule::Any());
    t.Field("fuelValue", &InteractableObject::fuelValue);
    t.Field("moneyValue", &InteractableObject::moneyValue);
    t.Field("ammoValue", &InteractableObject::ammoValue);
    t.Field("price", &InteractableObject::price);
    t.Field("type", &InteractableObject::type);
    t.Field("description", &InteractableObject::description);
    t.Field("interaction", &InteractableObject::interaction);
    t.Field("itemType", &InteractableObject::itemType);
    t.Field("isHighlighted", &InteractableObject::isHighlighted);
    t.Field("isDestroyable", &InteractableObject::isDestroyable);
    t.Operation("ShowOutline", &InteractableObject::ShowOutline);
    t.Operation("HideOutline", &InteractableObject::HideOutline);
    t.Requires<Outline>();  // the highlight comes with the object
}

namespace {
constexpr const char* kTrainLayer = "Train";
}

void InteractableObject::Awake() {
    // Injection comes first because the outline is used just below.
    Quillet::Injector::Inject(*this);
    currentTrainContacts.reserve(8);  // landing on the train's parts allocates nothing
    // Off until the object is aimed at; a highlighted object keeps the outline as it is.
    if (!isHighlighted) outline->SetEnabled(false);
}

std::string InteractableObject::GetItemName() const { return Loc::LookupValue(NameOf(type)); }

// Cash and the train starter build their line from live values and ignore the description field: a
// moneyValue of 25 gives "25$", and a running engine offers "Stop", the action a push would take.
std::optional<std::string> InteractableObject::GetDescription() const {
    if (type == Type::Cash) return std::to_string(moneyValue) + "$";
    if (type == Type::TrainStarter) return Loc::LookupValue(trainManager->isEngineRunning ? "Stop" : "Start");
    if (description == Description::None) return std::nullopt;
    return Loc::LookupValue(NameOf(description));
}

void InteractableObject::ShowOutline() { outline->SetEnabled(true); }

void InteractableObject::HideOutline() {
    if (!isHighlighted) outline->SetEnabled(false);
}

void InteractableObject::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player")) playerInRange = true;
}

void InteractableObject::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("Player")) playerInRange = false;
}

void InteractableObject::OnCollisionEnter(const Collision& collision) {
    if (Utility::HasLayerInParent(collision.gameObject, kTrainLayer)) {
        // One entry is added per contact begun, so an object lying across two train colliders
        // holds two entries and still counts as resting on the train when one of them ends.
        currentTrainContacts.emplace_back(collision.collider);
        isOnTrain = true;
        transform().SetParent(&trainManager->transform(), true);
    }
    // Entries of vanished colliders are purged before the empty test; a stale one would keep the
    // object under the train after it has landed elsewhere.
    ForgetGoneContacts();
    if (currentTrainContacts.empty()) {
        isOnTrain = false;
        transform().SetParent(locationManager->GetCurrentLocation(), true);
    }
}

// Only shortens the list. The parent and isOnTrain stay as they are until the next contact begins,
// so an object bouncing on the train is not moved back and forth between parents.
void InteractableObject::OnCollisionExit(const Collision& collision) {
    if (!Utility::HasLayerInParent(collision.gameObject, kTrainLayer)) return;
    const auto it = std::find_if(currentTrainContacts.begin(), currentTrainContacts.end(),
                                 [&](const Ref<Collider>& c) { return c.get() == collision.collider; });
    // Erases a single entry, matching the single one added when this contact began.
    if (it != currentTrainContacts.end()) currentTrainContacts.erase(it);
}

void InteractableObject::ForgetGoneContacts() {
    std::erase_if(currentTrainContacts, [](const Ref<Collider>& c) { return !Alive(c.get()); });
}
