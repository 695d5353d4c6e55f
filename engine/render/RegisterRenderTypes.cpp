/*
 * Hands the type descriptions of the camera, the mesh and sprite renderers and the scene lighting
 * to the type registry, through one call.
 */
#include "engine/render/RegisterRenderTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SceneLighting.h"

namespace engine {
void RegisterRenderTypes() {
    TypeRegistry::Register(Camera::StaticType());
    TypeRegistry::Register(MeshRenderer::StaticType());
    TypeRegistry::Register(SpriteRenderer::StaticType());
    TypeRegistry::Register(SceneLighting::StaticType());
}
}  // namespace engine
