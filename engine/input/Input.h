#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/CursorLockMode.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// The current engine's input, as the game reads it (see InputState for the rules).
// Unknown axis or button names and bad indices throw.
class Input {
public:
    // Axes are raw: no smoothing, so a run repeats exactly. GetAxisRaw is the same value.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static Vec2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);

    static CursorLockMode cursorLockMode();
    static void SetCursorLockMode(CursorLockMode mode);

    static int screenWidth();
    static int screenHeight();
};

}  // namespace engine
