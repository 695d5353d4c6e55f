#pragma once

namespace engine {

class Button;
class EventTrigger;
class Selectable;
class Toggle;

// The presses of a player's pointer, as the window delivers them once it has found the
// widget under the pointer; tests press widgets through the same calls. Each returns
// whether the press reached the widget: it does nothing to a widget that is destroyed,
// disabled, on an object inactive in the hierarchy, or below a canvas group that lets
// presses through (blocksRaycasts false), nor, for buttons and toggles, to one that is
// not interactable (its own flag or a canvas group's above it).
class UiInput {
public:
    static bool Click(Button& button);  // raises onClick
    static bool Click(Toggle& toggle);  // flips it, raising onValueChanged
    static bool PointerDown(EventTrigger& trigger);
    static bool PointerUp(EventTrigger& trigger);

    static bool CanPress(const Selectable& widget);
};

}  // namespace engine
