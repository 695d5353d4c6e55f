#include "engine/render/MeshRenderer.h"

#include "engine/core/Declare.h"

namespace engine {

ENGINE_DEFINE_TYPE(MeshRenderer, Component) {
    t.Field("mesh", &MeshRenderer::mesh);
    t.Property("color", &MeshRenderer::color, &MeshRenderer::SetColor);
}

}  // namespace engine
