#pragma once
#include <btBulletCollisionCommon.h>

namespace engine {

// Keeps the deepest point that a narrow-phase algorithm reports for a query shape (A)
// against one collider shape (B), without storing it in a contact manifold.
class ClosestPointsResult final : public btManifoldResult {
public:
    ClosestPointsResult(const btCollisionObjectWrapper* query, const btCollisionObjectWrapper* other);

    void addContactPoint(const btVector3& normalOnBInWorld, const btVector3& pointInWorld, btScalar depth) override;

    bool found = false;
    btScalar distance = 0;        // negative when penetrating
    btVector3 normalOnOther{0, 0, 0};  // from the other shape toward the query shape
};

}  // namespace engine
