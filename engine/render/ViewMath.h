#pragma once
#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Transform;

// Matrices between the engine's space (x right, y up, z forward) and OpenGL's clip space.
struct ViewMath {
    // Local space to world space, parents included (scale, then rotation, then position).
    static glm::mat4 WorldMatrix(const Transform& t);
    // World space to OpenGL eye space (which looks down -z): the camera's pose, scale ignored.
    static glm::mat4 ViewMatrix(const Transform& camera);
    // The camera's perspective at a width / height aspect ratio.
    static glm::mat4 Projection(const Camera& camera, float aspect);
};

}  // namespace engine
