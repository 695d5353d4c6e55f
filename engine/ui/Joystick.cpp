#include "engine/ui/Joystick.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_DEFINE_TYPE(Joystick, Component) {
    t.Field("handleRange", &Joystick::handleRange);
    t.Field("deadZone", &Joystick::deadZone);
}

void Joystick::SetValue(Vec2 value) {
    const float length = glm::length(value);
    if (length > 1) value /= length;
    if (length < deadZone) value = {0, 0};
    value_ = value;
}

void Joystick::PointerDown(Vec2 screenPoint) {
    if (!isActiveAndEnabled()) return;
    held_ = true;
    Drag(screenPoint);
}

void Joystick::Drag(Vec2 screenPoint) {
    if (!held_ || !isActiveAndEnabled()) return;
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    const Vec2 centre = rect ? rect->ScreenCenter() : Vec2(transform().position());
    // Its half size on the screen, as scaled with its canvas.
    const Vec2 scale = glm::abs(Vec2(transform().lossyScale()));
    const Vec2 half = (rect ? rect->size() : Vec2(100, 100)) * scale * 0.5f;
    const Vec2 reach = half * (handleRange > 0 ? handleRange : 1.0f);
    const Vec2 offset = screenPoint - centre;
    SetValue({reach.x > 0 ? offset.x / reach.x : 0, reach.y > 0 ? offset.y / reach.y : 0});
}

void Joystick::PointerUp() {
    held_ = false;
    value_ = {0, 0};
}

}  // namespace engine
