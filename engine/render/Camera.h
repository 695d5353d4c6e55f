#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A view into the scene. The main camera is the enabled camera tagged "MainCamera".
class Camera final : public Component {
    ENGINE_TYPE(Camera)
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    static Camera* main();
    // (0, 0) bottom left to (1, 1) top right; z is the distance along the view axis.
    Vec3 WorldToViewportPoint(Vec3 world, float aspect) const;
};

}  // namespace engine
