#include "engine/physics/character/GroundDetector.h"

#include <cmath>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/character/CharacterCapsule.h"

namespace engine {

namespace {
// The probe starts this far up, so that a capsule sunk a little into the ground still
// finds it: a sweep passes over what it starts inside of.
constexpr float kProbeLift = 0.01f;
}  // namespace

ENGINE_DEFINE_TYPE(GroundDetector, Component) {
    t.Field("groundTolerance", &GroundDetector::groundTolerance);
    t.Field("maxFloorAngle", &GroundDetector::maxFloorAngle);
    t.Field("capsule", &GroundDetector::capsule);
    t.Validate(&GroundDetector::CheckFields);
}

void GroundDetector::CheckFields() const {
    if (!std::isfinite(groundTolerance) || groundTolerance < 0)
        throw FieldError("groundTolerance must be a number of at least 0", "/groundTolerance");
    if (!std::isfinite(maxFloorAngle) || maxFloorAngle < 0 || maxFloorAngle > 90)
        throw FieldError("maxFloorAngle must be between 0 and 90 degrees", "/maxFloorAngle");
}

CharacterCapsule* GroundDetector::Capsule() {
    if (!capsule) capsule = gameObject().GetComponent<CharacterCapsule>();
    if (!capsule && !reportedMissing_) {
        reportedMissing_ = true;
        Log::Error(Describe() + ": no CharacterCapsule on its object and none set in \"capsule\"; no ground is found");
    }
    return capsule;
}

bool GroundDetector::DetectGround(GroundInfo& ground) {
    ground = GroundInfo{};
    CharacterCapsule* c = Capsule();
    if (!c) return false;
    c->World().SyncTransforms();  // the ground may have moved since the last physics step
    const QueryFilter filter = c->Filter();
    const Vec3 u = c->up();
    RaycastHit hit;
    if (!c->Sweep(transform().position() + u * kProbeLift, -u, kProbeLift + groundTolerance, filter, hit)) return false;
    ground.point = hit.point;
    ground.normal = hit.normal;
    ground.collider = hit.collider;
    ground.isOnFloor = c->ClassifyFloor(hit, maxFloorAngle, filter, ground.floorNormal);
    return true;
}

}  // namespace engine
