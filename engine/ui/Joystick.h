#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An on-screen stick: a finger that goes down on it and drags gives a horizontal and a
// vertical value in [-1, 1] (within the unit circle); letting go gives 0, 0.
class Joystick final : public Component {
    ENGINE_TYPE(Joystick)
public:
    float handleRange = 1;  // how far, in half-sizes of its rectangle, the finger reaches full value
    float deadZone = 0;     // below this length the stick reads 0

    float Horizontal() const { return value_.x; }
    float Vertical() const { return value_.y; }
    Vec2 Direction() const { return value_; }

    // Screen points, in pixels; the stick's centre is its rectangle's screen position.
    // A press on a stick that is off or hidden does nothing.
    void PointerDown(Vec2 screenPoint);
    void Drag(Vec2 screenPoint);
    void PointerUp();
    // Sets the value directly (scripted runs); kept within the unit circle.
    void SetValue(Vec2 value);

protected:
    // A finger lifted while it was hidden never reaches it: it lets go now.
    void OnDisable() override {
        value_ = {0, 0};
        held_ = false;
    }

private:
    Vec2 value_{0, 0};
    bool held_ = false;
};

}  // namespace engine
