#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Draws a sprite as a flat picture at its object's place in the world, tinted by its colour.
// Without a sprite it draws nothing.
class SpriteRenderer final : public Component {
    ENGINE_TYPE(SpriteRenderer)
public:
    Sprite sprite;
    Color color = kWhite;
};

}  // namespace engine
