#pragma once
#include "engine/tween/Ease.h"

namespace engine {

// Writes the tweened value. A tween owns one; the pool drives it.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    // Reads the start value; called once, when the tween starts.
    virtual void Capture() = 0;
    // Writes the value at `progress` (0 to 1 through one loop, before easing).
    virtual void Apply(float progress, Ease ease) = 0;
};

}  // namespace engine
