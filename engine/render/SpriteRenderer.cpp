/*
 * Makes the sprite and its tint known to the type system as fields.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Declare.h"

namespace engine {

ENGINE_DEFINE_TYPE(SpriteRenderer, Component) {
    t.Field("sprite", &SpriteRenderer::sprite);
    t.Field("color", &SpriteRenderer::color);
}

}  // namespace engine
