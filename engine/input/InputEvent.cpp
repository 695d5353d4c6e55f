/*
 * Builds input events through factories that fill the fields their type uses and leave the rest at
 * their defaults. Key and axis events pass through Validate before they are returned; mouse
 * buttons take the key path by way of MouseButtonKey. Validate throws instead of correcting, and
 * can also be called on events filled in by hand.
 */
#include "engine/input/InputEvent.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/input/InputState.h"

namespace engine {
namespace {
InputEvent TouchEvent(InputEvent::Type type, int fingerId, Vec2 position) {
    InputEvent e;
    e.type = type;
    e.fingerId = fingerId;
    e.position = position;
    return e;
}
}  // namespace

InputEvent InputEvent::KeyDown(KeyCode key) {
    InputEvent e;
    e.type = Type::KeyDown;
    e.key = key;
    Validate(e);
    return e;
}

InputEvent InputEvent::KeyUp(KeyCode key) {
    InputEvent e;
    e.type = Type::KeyUp;
    e.key = key;
    Validate(e);
    return e;
}

InputEvent InputEvent::MouseButtonDown(int button) { return KeyDown(MouseButtonKey(button)); }
InputEvent InputEvent::MouseButtonUp(int button) { return KeyUp(MouseButtonKey(button)); }

InputEvent InputEvent::MouseMove(Vec2 position) {
    InputEvent e;
    e.type = Type::MouseMove;
    e.position = position;
    return e;
}

InputEvent InputEvent::MouseMove(Vec2 position, Vec2 delta) {
    InputEvent e = MouseMove(position);
    e.delta = delta;
    // Tells a given delta, even one of zero, from none at all.
    e.hasDelta = true;
    return e;
}

InputEvent InputEvent::MouseWheel(float notches) {
    InputEvent e;
    e.type = Type::MouseWheel;
    e.value = notches;
    return e;
}

InputEvent InputEvent::TouchBegan(int fingerId, Vec2 position) { return TouchEvent(Type::TouchBegan, fingerId, position); }
InputEvent InputEvent::TouchMoved(int fingerId, Vec2 position) { return TouchEvent(Type::TouchMoved, fingerId, position); }
InputEvent InputEvent::TouchEnded(int fingerId, Vec2 position) { return TouchEvent(Type::TouchEnded, fingerId, position); }

InputEvent InputEvent::TouchEnded(int fingerId) {
    InputEvent e = TouchEvent(Type::TouchEnded, fingerId, {0, 0});
    // The {0, 0} above is only a filler; this flag keeps it from being taken for the finger's
    // position.
    e.hasPosition = false;
    return e;
}

InputEvent InputEvent::TouchCanceled(int fingerId) {
    InputEvent e = TouchEvent(Type::TouchCanceled, fingerId, {0, 0});
    e.hasPosition = false;
    return e;
}

InputEvent InputEvent::AxisValue(std::string_view axisName, float value) {
    InputEvent e;
    e.type = Type::AxisValue;
    e.axis = InputState::FindAxis(axisName);
    // FindAxis answers an unknown name with a negative index. Checking it here lets the message
    // give the name, where Validate could give only the index.
    if (e.axis < 0) throw std::invalid_argument("unknown input axis \"" + std::string(axisName) + "\"");
    e.value = value;
    Validate(e);
    return e;
}

void InputEvent::Validate(const InputEvent& e) {
    switch (e.type) {
        case Type::KeyDown:
        case Type::KeyUp:
            if (!IsValidKey(e.key))
                throw std::invalid_argument("input event for no key (code " + std::to_string(static_cast<int>(e.key)) + ")");
            return;
        case Type::AxisValue:
            // Valid indices run from 0 to kAxisCount - 1, so the default of -1 fails for an event
            // whose axis was never set.
            if (e.axis < 0 || e.axis >= InputState::kAxisCount)
                throw std::invalid_argument("input event for no axis (index " + std::to_string(e.axis) + ")");
            // An axis value is held until the next one, so a NaN or infinity would stay in effect.
            if (!std::isfinite(e.value)) throw std::invalid_argument("axis value is not a finite number");
            return;
        case Type::MouseWheel:
            if (!std::isfinite(e.value)) throw std::invalid_argument("mouse wheel value is not a finite number");
            return;
        default: return;
    }
}

}  // namespace engine
