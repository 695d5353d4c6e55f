#pragma once
// Internal to the physics module: the collider shapes that make up a Bullet object.
#include <cstddef>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BodyRecord.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Calls f(record, shape, world pose) for the collider of a collider's own object, or for
// each solid collider of a body.
template <class F>
void ForEachPart(const btCollisionObject& object, F&& f) {
    if (object.getUserIndex() == PhysicsWorld::kColliderObject) {
        ColliderRecord& c = *static_cast<ColliderRecord*>(object.getUserPointer());
        f(c, static_cast<const btConvexShape&>(*c.shape), object.getWorldTransform());
        return;
    }
    if (object.getUserIndex() != PhysicsWorld::kBodyObject) return;
    const BodyRecord& rb = *static_cast<const BodyRecord*>(object.getUserPointer());
    if (rb.solids.size() == 1) {
        ColliderRecord& c = *rb.solids[0];
        f(c, static_cast<const btConvexShape&>(*c.shape), object.getWorldTransform());
        return;
    }
    for (std::size_t i = 0; i < rb.solids.size(); ++i) {
        ColliderRecord& c = *rb.solids[i];
        f(c, static_cast<const btConvexShape&>(*c.shape),
          object.getWorldTransform() * rb.compound->getChildTransform(static_cast<int>(i)));
    }
}

}  // namespace engine
