#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One raw event from a device (the window) or a script. Positions are screen pixels,
// origin at the bottom left, y up. Events are applied at the next sampling, in order.
struct InputEvent {
    enum class Type { KeyDown, KeyUp, MouseMove, MouseWheel, TouchBegan, TouchMoved, TouchEnded, TouchCanceled, AxisValue };

    Type type = Type::KeyDown;
    KeyCode key = KeyCode::None;  // KeyDown, KeyUp (mouse buttons too)
    int fingerId = 0;             // touches
    int axis = -1;                // AxisValue: index of the named axis
    Vec2 position{0, 0};          // MouseMove, touches
    Vec2 delta{0, 0};             // MouseMove with hasDelta
    bool hasDelta = false;        // MouseMove: delta given (a locked cursor moves without moving)
    bool hasPosition = true;      // TouchEnded, TouchCanceled: false keeps the last position
    float value = 0;              // MouseWheel: notches, up positive; AxisValue: the value

    // The factories check their arguments and throw std::invalid_argument.
    static InputEvent KeyDown(KeyCode key);
    static InputEvent KeyUp(KeyCode key);
    static InputEvent MouseButtonDown(int button);  // 0 left, 1 right, 2 middle
    static InputEvent MouseButtonUp(int button);
    static InputEvent MouseMove(Vec2 position);              // delta: from the last position
    static InputEvent MouseMove(Vec2 position, Vec2 delta);
    static InputEvent MouseWheel(float notches);
    static InputEvent TouchBegan(int fingerId, Vec2 position);
    static InputEvent TouchMoved(int fingerId, Vec2 position);
    static InputEvent TouchEnded(int fingerId, Vec2 position);
    static InputEvent TouchEnded(int fingerId);
    static InputEvent TouchCanceled(int fingerId);
    // An analogue value (a stick) for a named axis, held until the next one.
    static InputEvent AxisValue(std::string_view axisName, float value);

    // Throws std::invalid_argument for an event that names no key, button or axis.
    static void Validate(const InputEvent& e);
};

}  // namespace engine
