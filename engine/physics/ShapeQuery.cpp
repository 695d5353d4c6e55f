/*
 * Sweeps and overlaps run in two stages: the broad phase gathers objects into candidates_ by their
 * boxes, then every part of those objects is tested exactly and its collider put through the
 * filter. Rays go through Bullet's own ray test with a callback instead. Because candidates_ and
 * stack_ are reused by each call, two sweeps or overlaps must not run at once on one instance. The
 * world and broad phase are held by reference and have to outlive it.
 */
#include "engine/physics/ShapeQuery.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BroadphaseCollector.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderParts.h"
#include "engine/physics/ConvexQueries.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayQueryCallback.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweepCandidates.h"

namespace engine {

namespace {
Vec3 UnitOr(const btVector3& v, Vec3 fallback) {
    // Too short a vector has no usable direction, and dividing by its length could give infinities
    // or NaN, so the caller's fallback stands in.
    const btScalar len = v.length();
    return len > 1e-6f ? ToVec3(v / len) : fallback;
}
}  // namespace

ShapeQuery::ShapeQuery(btCollisionWorld& world, btDbvtBroadphase& broadphase)
    : world_(world), broadphase_(broadphase) {
    candidates_.reserve(64);
    stack_.reserve(64);
}

bool ShapeQuery::MayAccept(const btCollisionObject& object, const QueryFilter& filter) {
    // A body's object carries several colliders, so passing here proves nothing about any one of
    // them; callers still have to filter per collider.
    if (object.getUserIndex() == PhysicsWorld::kBodyObject)  // its colliders are filtered one by one
        return !static_cast<const BodyRecord*>(object.getUserPointer())->solids.empty();
    const ColliderRecord* c = PhysicsWorld::RecordOf(object, -1);
    return c && filter.Accepts(c->collider);
}

void ShapeQuery::FillHit(ColliderRecord& c, RaycastHit& hit) {
    hit.collider = &c.collider;
    hit.rigidbody = c.body ? &c.body->rigidbody : nullptr;
    // A collider moved by a body reports the body's transform, even when it sits on a child
    // object.
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c.collider.transform();
}

bool ShapeQuery::Ray(const btVector3& from, const btVector3& to, float length, const QueryFilter& filter,
                     RaycastHit& hit) {
    RayQueryCallback callback(filter);
    // Selects Bullet's GJK ray cast for convex shapes in place of its default simplex one.
    callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world_.rayTest(from, to, callback);
    if (!callback.collider) return false;
    const btScalar f = callback.m_closestHitFraction;
    hit.point = ToVec3(from.lerp(to, f));
    hit.normal = UnitOr(callback.normal, ToVec3((from - to).normalized()));
    hit.distance = f * length;
    FillHit(*callback.collider, hit);
    return true;
}

// The broad phase finds what the shape's box passes along the way; each collider there
// is swept against on its own (see ConvexQueries for why not with Bullet's sweep).
bool ShapeQuery::Sweep(const btConvexShape& shape, const btTransform& from, const btVector3& direction, float length,
                       const QueryFilter& filter, RaycastHit& hit) {
    btVector3 lo, hi;
    // The box is taken with rotation only, relative to the shape's origin, because the broad phase
    // adds it to the path from origin to origin; a translation here would count twice.
    shape.getAabb(btTransform(from.getBasis()), lo, hi);
    const btVector3 to = from.getOrigin() + direction * length;
    candidates_.clear();
    SweepCandidates collect(candidates_, filter, from.getOrigin(), to);
    broadphase_.rayTest(from.getOrigin(), to, collect, lo, hi);

    ColliderRecord* best = nullptr;
    ConvexHit nearest;
    nearest.distance = length;
    for (const btCollisionObject* object : candidates_)
        ForEachPart(*object, [&](ColliderRecord& c, const btConvexShape& part, const btTransform& pose) {
            if (!filter.Accepts(c.collider)) return;
            ConvexHit h;
            // The best distance so far caps the search: after a hit at 3 on a sweep of 10, later
            // parts are swept over 3 only.
            if (!ConvexQueries::Sweep(shape, from, direction, nearest.distance, part, pose, h)) return;
            // Equal distances go to the earlier created collider, so that runs repeat.
            if (best && (h.distance > nearest.distance ||
                         (h.distance == nearest.distance &&
                          c.collider.creationIndex() > best->collider.creationIndex())))
                return;
            best = &c;
            nearest = h;
        });
    if (!best) return false;
    hit.point = ToVec3(nearest.point);
    hit.normal = UnitOr(nearest.normal, ToVec3(-direction));
    hit.distance = nearest.distance;
    FillHit(*best, hit);
    return true;
}

void ShapeQuery::Overlap(const btConvexShape& shape, const btTransform& pose, const QueryFilter& filter,
                         std::vector<OverlapHit>& out) {
    btVector3 lo, hi;
    shape.getAabb(pose, lo, hi);
    const btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
    candidates_.clear();
    BroadphaseCollector collector(candidates_);
    // Bullet keeps moving and resting proxies in two separate trees, so both are searched; an
    // empty one has no root.
    for (btDbvt& set : broadphase_.m_sets)
        if (set.m_root) set.collideTVNoStackAlloc(set.m_root, volume, stack_, collector);

    for (const btCollisionObject* object : candidates_) {
        if (!MayAccept(*object, filter)) continue;
        ForEachPart(*object, [&](ColliderRecord& c, const btConvexShape& part, const btTransform& partPose) {
            if (!filter.Accepts(c.collider)) return;
            ConvexSeparation s;
            // Separation is signed: 0 is a touch and is kept with depth 0, while -0.02 becomes a
            // depth of 0.02.
            if (!ConvexQueries::Separation(shape, pose, part, partPose, s) || s.distance > 0) return;
            out.push_back(OverlapHit{&c.collider, UnitOr(s.normal, kUp), -s.distance});
        });
    }
}

}  // namespace engine
