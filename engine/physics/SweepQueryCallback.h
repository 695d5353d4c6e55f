#pragma once
#include <btBulletCollisionCommon.h>

namespace engine {

class Collider;
class ShapeQuery;
struct QueryFilter;

// Keeps the nearest hit of a swept convex shape on a collider that the filter accepts.
// Colliders that the shape already penetrates at its start are passed over, and so are
// those it touches at its start but moves away from.
class SweepQueryCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepQueryCallback(const QueryFilter& filter, ShapeQuery& query, const btConvexShape& shape, const btTransform& start,
                       const btVector3& direction)
        : filter_(filter), query_(query), shape_(shape), start_(start), direction_(direction) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    Collider* collider = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};

private:
    const QueryFilter& filter_;
    ShapeQuery& query_;
    const btConvexShape& shape_;
    const btTransform& start_;
    const btVector3& direction_;
};

}  // namespace engine
