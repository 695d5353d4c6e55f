#include "engine/physics/RayQueryCallback.h"

#include "engine/physics/ColliderRecord.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/ShapeQuery.h"

namespace engine {

bool RayQueryCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return ShapeQuery::MayAccept(*static_cast<const btCollisionObject*>(proxy->m_clientObject), filter_);
}

btScalar RayQueryCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRecord* c = PhysicsWorld::RecordOf(*result.m_collisionObject, child);
    if (!c || !filter_.Accepts(c->collider) || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    // The convex cast reports a shape that holds the ray's start at distance 0 when the start
    // lies near its surface (deeper inside it reports nothing): a ray leaves the shape it
    // starts in, whichever way it points.
    if (result.m_hitFraction <= 0) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    collider = c;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return m_closestHitFraction;
}

}  // namespace engine
