#include "game/player/PlayerController.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "game/interaction/PlayerInteractionController.h"
#include "game/wiring/Injection.h"

using namespace engine;

ENGINE_DEFINE_TYPE(PlayerController, Component) {
    t.Inject("playerInteractionController", &PlayerController::playerInteractionController, Quillet::Rule::Self());
    t.Field("pcControllerUI", &PlayerController::pcControllerUI);
    t.Field("mobileControllerUI", &PlayerController::mobileControllerUI);
    t.Field("joystickRect", &PlayerController::joystickRect);
    t.Field("interactionButton", &PlayerController::interactionButton);
    t.Operation("ShowControl", &PlayerController::ShowControl);
    t.Operation("HideControl", &PlayerController::HideControl);
}

namespace {
void SetActive(GameObject* g, bool active) {
    if (g) g->SetActive(active);
}
}  // namespace

void PlayerController::Awake() { Quillet::Injector::Inject(*this); }

void PlayerController::Start() {
    if (!interactionButton) return;
    // Pressed acts on the object in aim, released ends a hold; the button's own click is not used.
    GameObject& button = interactionButton->gameObject();
    EventTrigger* trigger = button.GetComponent<EventTrigger>();
    if (!trigger) trigger = &button.AddComponent<EventTrigger>();
    trigger->triggers.clear();
    trigger->AddEntry(EventTriggerType::PointerDown).callback.AddListener([this] {
        playerInteractionController->CheckInteraction();
    });
    trigger->AddEntry(EventTriggerType::PointerUp).callback.AddListener([this] {
        playerInteractionController->ResetInteraction();
    });
}

void PlayerController::ShowControl() {
    if (joystickRect) SetActive(&joystickRect->gameObject(), true);
    SetActive(mobileControllerUI.get(), true);
    SetActive(pcControllerUI.get(), false);
}

void PlayerController::HideControl() {
    SetActive(mobileControllerUI.get(), false);
    if (joystickRect) SetActive(&joystickRect->gameObject(), false);
    SetActive(pcControllerUI.get(), false);
}
