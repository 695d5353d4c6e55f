/*
 * Gates a player's presses before they reach a widget. Each entry point tests the widget first and
 * returns false without side effects when it cannot take the press; otherwise it raises the event
 * and returns true.
 */
#include "engine/ui/UiInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
bool Reachable(const Component& c) {
    // Alive comes first, so a destroyed component is not asked for its state or its object.
    return Alive(&c) && c.isActiveAndEnabled() && CanvasGroup::ReceivesPresses(c.gameObject());
}
}  // namespace

bool UiInput::CanPress(const Selectable& widget) { return Reachable(widget) && widget.IsInteractable(); }

bool UiInput::Click(Button& button) {
    if (!CanPress(button)) return false;
    button.onClick.Invoke();
    return true;
}

bool UiInput::Click(Toggle& toggle) {
    if (!CanPress(toggle)) return false;
    toggle.SetIsOn(!toggle.isOn());
    return true;
}

bool UiInput::PointerDown(EventTrigger& trigger) {
    // Triggers need only be reachable; they have no interactable test.
    if (!Reachable(trigger)) return false;
    trigger.Dispatch(EventTriggerType::PointerDown);
    return true;
}

bool UiInput::PointerUp(EventTrigger& trigger) {
    if (!Reachable(trigger)) return false;
    trigger.Dispatch(EventTriggerType::PointerUp);
    return true;
}

}  // namespace engine
