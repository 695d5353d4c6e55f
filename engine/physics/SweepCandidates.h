#pragma once
#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine {

struct QueryFilter;

// Collects the objects whose broad-phase boxes a swept box passes, skipping those that
// the filter cannot accept.
class SweepCandidates final : public btBroadphaseRayCallback {
public:
    SweepCandidates(std::vector<const btCollisionObject*>& out, const QueryFilter& filter, const btVector3& from,
                    const btVector3& to);

    bool process(const btBroadphaseProxy* proxy) override;

private:
    std::vector<const btCollisionObject*>& out_;
    const QueryFilter& filter_;
};

}  // namespace engine
