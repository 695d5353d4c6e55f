/*
 * Builds the matrices for column vectors, so in each product the rightmost factor acts on a point
 * first.
 */
#include "engine/render/ViewMath.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

glm::mat4 ViewMath::WorldMatrix(const Transform& t) {
    const glm::mat4 local = glm::translate(glm::mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                            glm::scale(glm::mat4(1), t.localScale());
    // Recurses up to the root, whose matrix ends up leftmost and acts last.
    return t.parent() ? WorldMatrix(*t.parent()) * local : local;
}

glm::mat4 ViewMath::ViewMatrix(const Transform& camera) {
    const glm::mat4 pose = glm::translate(glm::mat4(1), camera.position()) * glm::mat4_cast(camera.rotation());
    // The engine looks along +z, OpenGL along -z.
    return glm::scale(glm::mat4(1), Vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 ViewMath::Projection(const Camera& camera, float aspect) {
    // Keeps the near plane above 0 and the far plane beyond it, since the perspective divides by
    // their difference: 0 and 0 become 0.001 and 0.001001.
    const float nearPlane = std::max(camera.nearClipPlane, 1e-3f);
    const float farPlane = std::max(camera.farClipPlane, nearPlane * 1.001f);
    return glm::perspective(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)), aspect, nearPlane, farPlane);
}

}  // namespace engine
