#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A perspective view into the scene. The main camera is the enabled camera tagged "MainView".
//
// Projections follow the view axis (the camera's forward): a point's depth z is its distance
// along that axis (unit: m), negative for a point behind the camera, whose x and y then come
// out mirrored through the centre, as with any perspective divide. A point in the camera's own
// plane (z = 0) projects to the centre. The camera's scale plays no part.
class Camera final : public Component {
    ENGINE_TYPE(Camera)
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color clearColor{0.55f, 0.7f, 0.85f, 1};  // what the view shows where nothing is drawn

    static Camera* main();

    // The screen the camera draws to, in pixels (the input's screen size).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;  // width / height

    // (0, 0) bottom left to (1, 1) top right of the view.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // Pixels from the bottom left of the screen.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
};

}  // namespace engine
