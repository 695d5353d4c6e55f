#pragma once
#include <span>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/OverlapHit.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

struct ColliderRecord;

// Ray, sweep and overlap queries against the physics world's Bullet objects. Keeps its
// scratch space between queries, so that a warmed-up query allocates nothing.
class ShapeQuery {
public:
    ShapeQuery(btCollisionWorld& world, btDbvtBroadphase& broadphase);

    // Nearest hit between from and to; hit.distance is the fraction times length.
    bool Ray(const btVector3& from, const btVector3& to, float length, const QueryFilter& filter, RaycastHit& hit);
    // Nearest hit of a convex shape moved from its pose along a unit direction.
    bool Sweep(const btConvexShape& shape, const btTransform& from, const btVector3& direction, float length,
               const QueryFilter& filter, RaycastHit& hit);
    // Appends every accepted collider that the shape overlaps or touches.
    void Overlap(const btConvexShape& shape, const btTransform& pose, const QueryFilter& filter,
                 std::vector<OverlapHit>& out);

    // False when no collider of the object can pass the filter (a quick broad-phase test).
    static bool MayAccept(const btCollisionObject& object, const QueryFilter& filter);

private:
    static void FillHit(ColliderRecord& c, RaycastHit& hit);

    btCollisionWorld& world_;
    btDbvtBroadphase& broadphase_;
    btNodeStack stack_;
    std::vector<const btCollisionObject*> candidates_;
};

}  // namespace engine
