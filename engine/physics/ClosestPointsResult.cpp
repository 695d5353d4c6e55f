#include "engine/physics/ClosestPointsResult.h"

namespace engine {

ClosestPointsResult::ClosestPointsResult(const btCollisionObjectWrapper* query, const btCollisionObjectWrapper* other)
    : btManifoldResult(query, other) {}

void ClosestPointsResult::addContactPoint(const btVector3& normalOnBInWorld, const btVector3&, btScalar depth) {
    if (depth > m_closestPointDistanceThreshold) return;
    if (found && depth >= distance) return;
    // An algorithm that swaps its inputs reports the normal on its own second body,
    // which is then the query shape.
    const bool swapped = m_manifoldPtr && m_manifoldPtr->getBody0() != m_body0Wrap->getCollisionObject();
    found = true;
    distance = depth;
    normalOnOther = swapped ? -normalOnBInWorld : normalOnBInWorld;
}

}  // namespace engine
