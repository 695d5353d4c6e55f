#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Button;
class EventTrigger;
class GameObject;
class InputSystem;
class Joystick;
class Toggle;

// Brings the fingers of each frame's input to the widgets under them, as a player's
// presses: a finger that goes down on a widget presses it; going up inside a button or a
// toggle clicks it, going up anywhere ends the press of an event trigger, and a joystick
// follows the finger until it lifts. A canceled finger clicks nothing. The widget under a
// finger is the last drawn (the topmost) active one whose rectangle holds the point and
// whose canvas groups take presses. Fingers still reach the game as touches.
//
// Runs at the start of each frame, just after input is sampled, after laying the canvases
// out for the screen size. Allocates nothing once its lists have grown.
class UiPointer final : public EngineSystem {
public:
    explicit UiPointer(Engine& engine);

    void OnInput() override;
    void OnSceneUnload(Scene&) override { presses_.clear(); }

    // The topmost pressable widget's object under a screen point; null when none.
    GameObject* WidgetAt(Vec2 screenPoint);
    // Whether a finger holds a press on this object (drawn pressed).
    bool IsHeld(const GameObject& object) const;

private:
    struct Press {
        int fingerId;
        Ref<GameObject> target;
    };
    void Begin(int fingerId, Vec2 point);
    void Move(int fingerId, Vec2 point);
    void End(int fingerId, Vec2 point, bool canceled);
    void Search(GameObject& object, Vec2 point, GameObject*& found);

    Engine& engine_;
    InputSystem& input_;
    UiLayout layout_;
    std::vector<Press> presses_;
    std::vector<Component*> canvases_;
};

}  // namespace engine
