#include "engine/physics/ShapeQuery.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BroadphaseCollector.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ClosestPointsResult.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayQueryCallback.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweepQueryCallback.h"

namespace engine {

namespace {
Vec3 UnitOr(const btVector3& v, Vec3 fallback) {
    const btScalar len = v.length();
    return len > 1e-6f ? ToVec3(v / len) : fallback;
}
}  // namespace

ShapeQuery::ShapeQuery(btCollisionWorld& world, btCollisionDispatcher& dispatcher, btDbvtBroadphase& broadphase)
    : world_(world), dispatcher_(dispatcher), broadphase_(broadphase) {
    candidates_.reserve(64);
    stack_.reserve(64);
}

bool ShapeQuery::MayAccept(const btCollisionObject& object, const QueryFilter& filter) {
    if (object.getUserIndex() == PhysicsWorld::kBodyObject) return true;  // its colliders are filtered one by one
    const Collider* c = PhysicsWorld::ColliderOf(object, -1);
    return c && filter.Accepts(*c);
}

void ShapeQuery::FillHit(Collider& c, RaycastHit& hit) {
    hit.collider = &c;
    hit.rigidbody = c.attachedRigidbody();
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c.transform();
}

bool ShapeQuery::Ray(const btVector3& from, const btVector3& to, float length, const QueryFilter& filter,
                     RaycastHit& hit) {
    RayQueryCallback callback(filter);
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

bool ShapeQuery::Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, float length,
                       const QueryFilter& filter, RaycastHit& hit) {
    const btVector3 direction = (to.getOrigin() - from.getOrigin()).normalized();
    SweepQueryCallback callback(filter, *this, shape, from, direction);
    world_.convexSweepTest(&shape, from, to, callback, 0);
    if (!callback.collider) return false;
    hit.point = ToVec3(callback.point);
    hit.normal = UnitOr(callback.normal, ToVec3(-direction));
    hit.distance = callback.m_closestHitFraction * length;
    FillHit(*callback.collider, hit);
    return true;
}

void ShapeQuery::Overlap(const btConvexShape& shape, const btTransform& pose, const QueryFilter& filter,
                         std::vector<OverlapHit>& out) {
    btVector3 lo, hi;
    shape.getAabb(pose, lo, hi);
    const btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
    candidates_.clear();
    BroadphaseCollector collector(candidates_);
    for (btDbvt& set : broadphase_.m_sets)
        if (set.m_root) set.collideTVNoStackAlloc(set.m_root, volume, stack_, collector);

    auto test = [&](Collider& c) {
        if (!filter.Accepts(c)) return;
        btVector3 normal;
        btScalar distance = 0;
        if (!ClosestPoints(shape, pose, c, 0, normal, distance)) return;
        out.push_back(OverlapHit{&c, UnitOr(normal, kUp), distance < 0 ? -distance : 0.0f});
    };
    for (const btCollisionObject* object : candidates_) {
        if (!MayAccept(*object, filter)) continue;
        if (object->getUserIndex() == PhysicsWorld::kBodyObject) {
            for (Collider* c : static_cast<Rigidbody*>(object->getUserPointer())->solids_) test(*c);
        } else if (Collider* c = PhysicsWorld::ColliderOf(*object, -1)) {
            test(*c);
        }
    }
}

bool ShapeQuery::ClosestPoints(const btCollisionShape& shape, const btTransform& pose, const Collider& c,
                               float threshold, btVector3& normalOnCollider, btScalar& distance) {
    const btCollisionObject* object = nullptr;
    btTransform partPose;
    if (c.childIndex_ >= 0 && c.body_ && c.body_->body_) {
        object = c.body_->body_.get();
        partPose = object->getWorldTransform() * c.body_->compound_->getChildTransform(c.childIndex_);
    } else if (c.object_ && c.objectInWorld_) {
        object = c.object_.get();
        partPose = object->getWorldTransform();
    } else {
        return false;
    }
    // The manifold that an algorithm makes takes its contact threshold from this shape.
    probe_.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe_.setWorldTransform(pose);
    btCollisionObjectWrapper query(nullptr, &shape, &probe_, pose, -1, -1);
    btCollisionObjectWrapper other(nullptr, c.shape_.get(), object, partPose, -1, c.childIndex_);
    btCollisionAlgorithm* algorithm = dispatcher_.findAlgorithm(&query, &other, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!algorithm) return false;
    ClosestPointsResult result(&query, &other);
    result.m_closestPointDistanceThreshold = threshold;
    algorithm->processCollision(&query, &other, world_.getDispatchInfo(), &result);
    algorithm->~btCollisionAlgorithm();
    dispatcher_.freeCollisionAlgorithm(algorithm);
    if (!result.found) return false;
    normalOnCollider = result.normalOnOther;
    distance = result.distance;
    return true;
}

}  // namespace engine
