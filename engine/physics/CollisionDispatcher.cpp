#include "engine/physics/CollisionDispatcher.h"

#include "engine/physics/ColliderParts.h"
#include "engine/physics/ConvexQueries.h"

namespace engine {

namespace {
bool IsTrigger(const btCollisionObject& o) { return (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0; }
}  // namespace

CollisionDispatcher::CollisionDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(&CollisionDispatcher::NearCallback);
    overlaps_.reserve(256);
    m_manifoldsPtr.reserve(256);  // a new most of touching pairs should not allocate in a frame
}

void CollisionDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                       const btDispatcherInfo& info) {
    const auto& o0 = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& o1 = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!IsTrigger(o0) && !IsTrigger(o1)) {
        defaultNearCallback(pair, dispatcher, info);
        return;
    }
    // Tested whether or not the sides sleep: an overlap is cheap, and so it never goes stale.
    if (!o0.checkCollideWith(&o1) || !o1.checkCollideWith(&o0)) return;
    static_cast<CollisionDispatcher&>(dispatcher).TestTriggerPair(o0, o1);
}

void CollisionDispatcher::TestTriggerPair(const btCollisionObject& o0, const btCollisionObject& o1) {
    ForEachPart(o0, [&](ColliderRecord& c0, const btConvexShape& s0, const btTransform& p0) {
        ForEachPart(o1, [&](ColliderRecord& c1, const btConvexShape& s1, const btTransform& p1) {
            if (ConvexQueries::Overlap(s0, p0, s1, p1)) overlaps_.push_back(TriggerOverlap{&c0, &c1});
        });
    });
}

}  // namespace engine
