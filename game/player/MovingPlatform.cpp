/*
 * Shuttles a platform between two way points while turning it about an up axis. Start takes the
 * points from its children, and Update makes one step per frame. That step is kept in
 * deltaPosition and deltaRotation.
 */
#include "game/player/MovingPlatform.h"

#include "engine/core/Declare.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

ENGINE_DEFINE_TYPE(MovingPlatform, Component) {
    t.Field("speed", &MovingPlatform::speed);
    t.Field("angularSpeed", &MovingPlatform::angularSpeed);
}

void MovingPlatform::Start() {
    Transform& t = transform();
    if (t.childCount() < 2) {
        Log::Error(Describe() + ": a moving platform needs two way points as its first two children");
        SetEnabled(false);
        return;
    }
    start = t.GetChild(0);
    // Both are fetched before either is detached, since detaching the first would shift the
    // second's index.
    end = t.GetChild(1);
    // The way points stay where they are while the platform moves.
    start->SetParent(t.parent(), true);
    end->SetParent(t.parent(), true);
}

void MovingPlatform::Update() {
    const float dt = Time::deltaTime();
    Transform& t = transform();
    const Vec3 destination = isMovingForward ? end->position() : start->position();
    const Vec3 position = t.position();
    deltaPosition = destination - position;
    const float maxStep = dt * speed;
    const float length = glm::length(deltaPosition);
    // Shortens the step to maxStep but never overshoots: at speed 2 and dt 0.02, a distance of 1
    // becomes 0.04.
    if (length > maxStep) deltaPosition *= maxStep / length;

    const Vec3 up = t.parent() ? t.parent()->up() : t.up();
    deltaRotation = AngleAxis(dt * angularSpeed, up);

    const Vec3 moved = position + deltaPosition;
    t.SetPositionAndRotation(moved, deltaRotation * t.rotation());

    const Vec3 left = moved - destination;
    // Squared distance, so arrival means within 0.01; the new direction applies from the next
    // frame.
    if (glm::dot(left, left) < 0.0001f) isMovingForward = !isMovingForward;
}
