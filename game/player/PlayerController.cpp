/*
 * Turns touches and on-screen buttons into calls on the player's other components. Each Update
 * runs Look, which keeps the pitch as a running total in xRotation and the yaw as a one-frame
 * amount in mouseX, then applies them to two different objects. The buttons work through listeners
 * bound in Start; these use the injected links when pressed, so the injection in Awake has to come
 * first. ShowControl and HideControl are declared as operations and switch whole groups of the
 * HUD.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "game/interaction/PlayerInteractionController.h"
#include "game/interaction/SelectionManager.h"
#include "game/items/Gun.h"
#include "game/items/ItemHolder.h"
#include "game/player/SimpleCharacterController.h"
#include "game/services/BridgeManager.h"
#include "game/wiring/Injection.h"

using namespace engine;

ENGINE_DEFINE_TYPE(PlayerController, Component) {
    t.Inject("playerBody", &PlayerController::playerBody, Quillet::Rule::Parent(1));
    t.Inject("playerInteractionController", &PlayerController::playerInteractionController, Quillet::Rule::Self());
    t.Inject("simpleCharacterController", &PlayerController::simpleCharacterController, Quillet::Rule::Any());
    t.Inject("selectionManager", &PlayerController::selectionManager, Quillet::Rule::Any());
    t.Inject("bridgeManager", &PlayerController::bridgeManager, Quillet::Rule::Any());
    t.Inject("itemHolder", &PlayerController::itemHolder, Quillet::Rule::Any());
    t.Field("mobileCameraSens", &PlayerController::mobileCameraSens);
    t.Field("pcControllerUI", &PlayerController::pcControllerUI);
    t.Field("mobileControllerUI", &PlayerController::mobileControllerUI);
    t.Field("joystickRect", &PlayerController::joystickRect);
    t.Field("jumpButton", &PlayerController::jumpButton);
    t.Field("interactionButton", &PlayerController::interactionButton);
    t.Field("dropButton", &PlayerController::dropButton);
    t.Field("shootButton", &PlayerController::shootButton);
    t.Field("reloadButton", &PlayerController::reloadButton);
    t.Operation("ShowControl", &PlayerController::ShowControl);
    t.Operation("HideControl", &PlayerController::HideControl);
    t.Validate(&PlayerController::CheckFields);
}

// The controls that the HUD shows and the buttons bound at start are the scene's to give.
void PlayerController::CheckFields() const {
    // Pairs each field's name with whether it is set, so that the name serves both the message and
    // the path: a missing jump button gives "jumpButton must be set" at "/jumpButton". The first
    // gap in table order is the one reported.
    const std::pair<const char*, bool> links[] = {
        {"pcControllerUI", pcControllerUI.get() != nullptr},       {"mobileControllerUI", mobileControllerUI.get() != nullptr},
        {"joystickRect", joystickRect.get() != nullptr},           {"jumpButton", jumpButton.get() != nullptr},
        {"interactionButton", interactionButton.get() != nullptr}, {"dropButton", dropButton.get() != nullptr},
        {"shootButton", shootButton.get() != nullptr},             {"reloadButton", reloadButton.get() != nullptr}};
    for (const auto& [field, set] : links)
        if (!set) throw FieldError(std::string(field) + " must be set", std::string("/") + field);
}

namespace {
// Accepts null, so a group that is absent is skipped and the others still switch.
void SetActive(GameObject* g, bool active) {
    if (g) g->SetActive(active);
}
}  // namespace

void PlayerController::Awake() { Quillet::Injector::Inject(*this); }

void PlayerController::Start() {
    Input::SetCursorLockMode(CursorLockMode::Locked);
    if (jumpButton) jumpButton->onClick.AddListener([this] { simpleCharacterController->Jump(); });
    if (interactionButton) {
        // Pressed acts on the object in aim, released ends a hold; the button's own click is not used.
        GameObject& button = interactionButton->gameObject();
        EventTrigger* trigger = button.GetComponent<EventTrigger>();
        if (!trigger) trigger = &button.AddComponent<EventTrigger>();
        // Entries already on the trigger are dropped, which leaves the two added below as the only
        // reactions to this button.
        trigger->triggers.clear();
        trigger->AddEntry(EventTriggerType::PointerDown).callback.AddListener([this] {
            playerInteractionController->CheckInteraction();
        });
        trigger->AddEntry(EventTriggerType::PointerUp).callback.AddListener([this] {
            playerInteractionController->ResetInteraction();
        });
    }
    // Drop and shoot share one handler: the held item's own Action decides what a press does.
    if (dropButton) dropButton->onClick.AddListener([this] { UseHeldItem(); });
    if (shootButton) shootButton->onClick.AddListener([this] { UseHeldItem(); });
    if (reloadButton) reloadButton->onClick.AddListener([this] { ReloadHeldGun(); });
    mobileCameraSens = 3;
}

// Does nothing with empty hands or when the held object carries no Item.
void PlayerController::UseHeldItem() {
    GameObject* held = itemHolder->currentItem;
    if (Item* item = held ? held->GetComponent<Item>() : nullptr) item->Action();
}

// No test of its own: the run itself copes with an empty reserve or a full clip.
void PlayerController::ReloadHeldGun() {
    GameObject* held = itemHolder->currentItem;
    // The routine is started on this component, not on the gun.
    if (Gun* gun = held ? held->GetComponent<Gun>() : nullptr) StartRoutine(gun->Reload());
}

void PlayerController::Update() { Look(); }

// Yaw is reset each frame because it is a step for Rotate, while pitch carries over because it is
// written as an absolute angle. With a sensitivity of 3 and a frame of 0.02 s, a drag of 10 pixels
// turns the view by 0.6 degrees.
void PlayerController::Look() {
    mouseX = 0;
    const float dt = Time::deltaTime();
    const int halfWidth = Input::screenWidth() / 2;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        // The side is tested at the finger's present position, not where it first touched. A
        // finger exactly on the middle counts as left: on a screen 1001 wide halfWidth is 500, and
        // x = 500 is skipped.
        if (!(touch.position.x > static_cast<float>(halfWidth))) continue;
        if (touch.phase == TouchPhase::Began) {
            rightTouchId = touch.fingerId;  // a new finger on the right half takes over
        } else if (touch.fingerId == rightTouchId) {
            // A finger that rests matches neither phase below, so it adds no turn but keeps its
            // hold on the look.
            if (touch.phase == TouchPhase::Moved) {
                mouseX = touch.deltaPosition.x * mobileCameraSens * dt;
                xRotation -= touch.deltaPosition.y * mobileCameraSens * dt;
            } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                rightTouchId = -1;
            }
        }
    }
    // The stored total is clamped, not just the angle shown, so dragging past the limit builds up
    // nothing: at 90, a further 5 degrees is lost and a drag back by 5 gives 85 at once.
    xRotation = std::clamp(xRotation, -90.0f, 90.0f);
    // Pitch replaces this object's whole local rotation, so yaw or roll set on it elsewhere is
    // lost here each frame; the sideways turn goes to the body instead.
    transform().SetLocalRotation(FromEuler({xRotation, 0, 0}));
    playerBody->Rotate(kUp, mouseX, Space::Self);
}

// A finger lifted while the look is off is never seen to end: forget it, so that its id
// coming back later does not turn the view without a new touch.
void PlayerController::OnDisable() { rightTouchId = -1; }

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
