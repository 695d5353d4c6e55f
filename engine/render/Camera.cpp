#include "engine/render/Camera.h"

#include <cmath>
#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

ENGINE_DEFINE_TYPE(Camera, Component) {
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
}

Camera* Camera::main() {
    std::vector<Component*> cameras;
    Engine::Current().scene().FindObjectsByType(StaticType(), cameras);
    for (Component* c : cameras)
        if (c->enabled() && c->gameObject().CompareTag("MainCamera")) return static_cast<Camera*>(c);
    return nullptr;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world, float aspect) const {
    const Vec3 local = transform().InverseTransformPoint(world);
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    if (std::abs(local.z) < 1e-6f) return {0.5f, 0.5f, local.z};
    const float x = local.x / (local.z * tanHalf * aspect);
    const float y = local.y / (local.z * tanHalf);
    return {0.5f + x * 0.5f, 0.5f + y * 0.5f, local.z};
}

}  // namespace engine
