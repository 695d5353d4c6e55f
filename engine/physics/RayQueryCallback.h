#pragma once
#include <btBulletCollisionCommon.h>

namespace engine {

struct ColliderRecord;
struct QueryFilter;

// Keeps the nearest ray hit on a collider that the filter accepts; child shapes of a
// body are filtered one by one. A collider that the ray starts in (or on) is passed.
class RayQueryCallback final : public btCollisionWorld::RayResultCallback {
public:
    explicit RayQueryCallback(const QueryFilter& filter) : filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    ColliderRecord* collider = nullptr;
    btVector3 normal{0, 0, 0};

private:
    const QueryFilter& filter_;
};

}  // namespace engine
