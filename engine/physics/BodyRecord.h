#pragma once
// Internal to the physics module: what the physics world keeps for a body in it.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/RecordHandle.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

struct BodyRecord final : Transform::Listener {
    BodyRecord(PhysicsWorld& w, Rigidbody& r) : world(w), rigidbody(r) {}
    BodyRecord(const BodyRecord&) = delete;
    BodyRecord& operator=(const BodyRecord&) = delete;

    void OnTransformChanged(Transform& t, bool hierarchy) override;  // queued for the next sync

    PhysicsWorld& world;
    Rigidbody& rigidbody;
    RecordHandle<BodyRecord> handle;
    std::unique_ptr<btCompoundShape> compound;  // its shape unless exactly one solid collider is
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> solids;    // parts of its shape, by creation order
    std::vector<ColliderRecord*> triggers;  // objects of their own that follow it
    // Pose of the shape in the body: the lone solid's pose, identity for a compound.
    // Bullet's body sits there, so that a single shape turns about its own centre.
    btTransform offset = btTransform::getIdentity();
    Vec3 syncedPosition{0, 0, 0};
    Quat syncedRotation = IdentityQuat();
    Vec3 stepStartVelocity{0, 0, 0};
    unsigned movedStamp = 0;
    std::size_t listIndex = 0;  // in the world's list of bodies
    bool queued = false;        // in the world's list of what moved
    bool childMoved = false;    // a compound child moved in this sync
};

}  // namespace engine
