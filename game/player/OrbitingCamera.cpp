/*
 * Adds up mouse movement into yaw and pitch and places the camera on a sphere around the target.
 * It does so in LateUpdate, after the frame's updates have moved the target.
 */
#include "game/player/OrbitingCamera.h"

#include <algorithm>

#include "engine/core/Declare.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

using namespace engine;

ENGINE_DEFINE_TYPE(OrbitingCamera, Component) {
    t.Field("target", &OrbitingCamera::target);
    t.Field("verticalOffset", &OrbitingCamera::verticalOffset);
    t.Field("distance", &OrbitingCamera::distance);
    t.Field("sensitivity", &OrbitingCamera::sensitivity);
    t.Validate(&OrbitingCamera::CheckFields);
}

void OrbitingCamera::CheckFields() const {
    if (!target) throw FieldError("target must name the object to orbit", "/target");
}

void OrbitingCamera::LateUpdate() {
    const float dt = Time::deltaTime();
    yRot += Input::GetAxis("Mouse X") * sensitivity * dt;
    // Only the pitch is limited, so the camera can circle without end but never swing over the
    // pole.
    xRot = std::clamp(xRot - Input::GetAxis("Mouse Y") * sensitivity * dt, 0.0f, 75.0f);

    Transform& t = transform();
    // Without a parent the orbit tilts with the target, so yaw runs about the target's own up
    // axis.
    const Quat base = t.parent() ? t.parent()->rotation() : FromToRotation(kUp, target->up());
    const Quat rotation = base * (AngleAxis(yRot, kUp) * AngleAxis(xRot, kRight));
    const Vec3 position = rotation * Vec3(0, 0, -distance) + target->TransformPoint({0, verticalOffset, 0});
    t.SetPositionAndRotation(position, rotation);
}
