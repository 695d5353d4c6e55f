#include "engine/physics/SweepQueryCallback.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/ShapeQuery.h"

namespace engine {

namespace {
// Deeper than this at the start counts as already inside, not as touching.
constexpr btScalar kStartPenetration = 1e-3f;
// Closer than this at the start counts as touching.
constexpr btScalar kTouching = 1e-2f;
}  // namespace

bool SweepQueryCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return ShapeQuery::MayAccept(*static_cast<const btCollisionObject*>(proxy->m_clientObject), filter_);
}

btScalar SweepQueryCallback::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::ColliderOf(*result.m_hitCollisionObject, child);
    if (!c || !filter_.Accepts(*c) || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace
                      ? result.m_hitNormalLocal
                      : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (result.m_hitFraction <= 0) {
        // Bullet reports any contact at the start as a hit at 0, with an arbitrary normal
        // when the shapes penetrate: judge it from the closest points instead.
        btVector3 away;
        btScalar d = 0;
        if (query_.ClosestPoints(shape_, start_, *c, kTouching, away, d)) {
            if (d < -kStartPenetration || away.dot(direction_) >= 0) return m_closestHitFraction;
            n = away;
        }
    }
    m_closestHitFraction = result.m_hitFraction;
    collider = c;
    point = result.m_hitPointLocal;  // Bullet gives it in world space
    normal = n;
    return m_closestHitFraction;
}

}  // namespace engine
