/*
 * Appends the collision object behind each leaf it is handed to the caller's vector, which it
 * never clears.
 */
#include "engine/physics/BroadphaseCollector.h"

#include <btBulletCollisionCommon.h>

namespace engine {

void BroadphaseCollector::Process(const btDbvtNode* leaf) {
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
    out_.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

}  // namespace engine
