/*
 * Describes the camera's settings to the type system, picks the main camera out of the current
 * scene and projects world points. A world point is turned into view space, then into a viewport
 * position, then scaled to pixels, with its depth passed through unchanged. The screen size is
 * read from the input on each call and not kept here.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/input/Input.h"

namespace engine {
ENGINE_DEFINE_TYPE(Camera, Component) {
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("clearColor", &Camera::clearColor);
}

Camera* Camera::main() {
    // Asked every frame: the list keeps its room between calls (nothing here calls out).
    static std::vector<Component*> cameras;
    cameras.clear();
    Engine::Current().scene().FindObjectsByType(StaticType(), cameras);
    // With several enabled cameras carrying the tag, the first in the list wins.
    for (Component* c : cameras)
        if (c->enabled() && c->gameObject().CompareTag(Tags::kMainCamera)) return static_cast<Camera*>(c);
    return nullptr;
}

int Camera::pixelWidth() const { return Input::screenWidth(); }
int Camera::pixelHeight() const { return Input::screenHeight(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 view = glm::inverse(transform().rotation()) * (world - transform().position());
    // The divisions below would blow up at a depth this close to zero.
    if (std::abs(view.z) < 1e-6f) return {0.5f, 0.5f, view.z};
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // With a 90 degree field of view tanHalf is 1, so on a square screen the view point (1, 1, 2)
    // gives x = y = 0.5 and lands at (0.75, 0.75, 2).
    const float x = view.x / (view.z * tanHalf * aspect());
    const float y = view.y / (view.z * tanHalf);
    return {0.5f + x * 0.5f, 0.5f + y * 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

}  // namespace engine
