/*
 * Prepares the ray data that Bullet's tree walk reads from the callback, then gathers the objects
 * it reaches into the caller's list, which is appended to and never cleared here.
 */
#include "engine/physics/SweepCandidates.h"

#include "engine/physics/ShapeQuery.h"

namespace engine {

SweepCandidates::SweepCandidates(std::vector<const btCollisionObject*>& out, const QueryFilter& filter,
                                 const btVector3& from, const btVector3& to)
    : out_(out), filter_(filter) {
    // The cached ray data of the tree walk, set up as Bullet's own sweep does.
    const btVector3 delta = to - from;
    const btVector3 dir = delta.fuzzyZero() ? btVector3(0, 0, 0) : delta.normalized();
    for (int i = 0; i < 3; ++i) {
        // An axis without movement gets a huge inverse instead of a division by zero; a direction
        // of -0.5 gives -2 and sign 1.
        m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1u : 0u;
    }
    m_lambda_max = dir.dot(delta);
}

bool SweepCandidates::process(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (ShapeQuery::MayAccept(*object, filter_)) out_.push_back(object);
    return true;
}

}  // namespace engine
