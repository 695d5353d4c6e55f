#pragma once
#include "engine/core/Math.h"
#include "engine/input/TouchPhase.h"

namespace engine {

// One finger on the screen in this frame. Positions are screen pixels, origin at the
// bottom left, y up.
struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};  // since the last frame; zero in the frame it began
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
