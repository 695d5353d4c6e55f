#pragma once
#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine {

struct ColliderRecord;

// Bullet's dispatcher, except that a pair with a trigger is only tested for overlap
// instead of getting contact points: a trigger reports nothing more, and a shape deep
// inside a trigger would run the penetration solver in every step.
class CollisionDispatcher final : public btCollisionDispatcher {
public:
    struct TriggerOverlap {
        ColliderRecord* a;
        ColliderRecord* b;
    };

    explicit CollisionDispatcher(btCollisionConfiguration* configuration);

    // Forgets the last step's overlaps; the step finds them anew.
    void BeginStep() { overlaps_.clear(); }
    const std::vector<TriggerOverlap>& triggerOverlaps() const { return overlaps_; }

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    void TestTriggerPair(const btCollisionObject& o0, const btCollisionObject& o1);

    std::vector<TriggerOverlap> overlaps_;
};

}  // namespace engine
