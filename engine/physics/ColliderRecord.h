#pragma once
// Internal to the physics module: what the physics world keeps for a collider in it.
#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/RecordHandle.h"

namespace engine {

class Collider;
class PhysicsWorld;
struct BodyRecord;

struct ColliderRecord final : Transform::Listener {
    ColliderRecord(PhysicsWorld& w, Collider& c) : world(w), collider(c) {}
    ColliderRecord(const ColliderRecord&) = delete;
    ColliderRecord& operator=(const ColliderRecord&) = delete;

    // Queued for the next sync; a change of parent may have given it another body.
    void OnTransformChanged(Transform& t, bool hierarchy) override;

    PhysicsWorld& world;
    Collider& collider;
    RecordHandle<ColliderRecord> handle;
    BodyRecord* body = nullptr;  // the nearest body on its object or above
    // A solid collider of a body is part of the body's shape: the child childIndex of its
    // compound, or the whole shape (childIndex -1) when it is the body's only solid one.
    bool part = false;
    int childIndex = -1;
    std::unique_ptr<btCollisionShape> shape;     // convex
    std::unique_ptr<btCollisionObject> object;   // static colliders and the triggers of bodies
    bool objectInWorld = false;
    bool joined = false;      // in the world: listening to its transform, placed
    bool shapeStale = false;  // the shape changed while it was out of the world
    Vec3 syncedScale{1, 1, 1};
    Vec3 syncedPosition{0, 0, 0};  // world pose of the shape, or its pose in the body
    Quat syncedRotation = IdentityQuat();
    unsigned movedStamp = 0;    // the sync in which it was last moved from outside
    bool awakeListed = false;   // awake for the next step, to meet sleeping bodies
    bool queued = false;        // in the world's list of what moved
    bool hierarchyChanged = false;
};

}  // namespace engine
