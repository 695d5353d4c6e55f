/*
 * Forwards each static call to the physics world of the current engine and keeps no state of its
 * own. Queries first pack their layer mask, trigger choice and ignore list into one QueryFilter,
 * which the world applies while it searches.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
QueryFilter Filter(unsigned layerMask, QueryTriggerInteraction triggers, Physics::Ignore ignore) {
    QueryFilter f;
    f.layerMask = layerMask;
    // UseGlobal is settled here, at the time of the call: with the global setting off, Collide
    // still gives true and UseGlobal gives false.
    f.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                    (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers());
    f.ignore = ignore;
    return f;
}
}  // namespace

// Looked up on every call, so queries follow whichever engine is current.
PhysicsWorld& Physics::World() { return Engine::Current().Service<PhysicsWorld>(); }

bool Physics::queriesHitTriggers() { return World().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { World().SetQueriesHitTriggers(hit); }
Vec3 Physics::gravity() { return World().gravity(); }
// Also wakes every body that is not kinematic, so that sleeping ones feel the new pull.
void Physics::SetGravity(Vec3 gravity) { World().SetGravity(gravity); }
void Physics::SyncTransforms() { World().SyncTransforms(); }

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, unsigned layerMask,
                      QueryTriggerInteraction triggers) {
    // The world normalises direction: (0, 0, 5) with maxDistance 10 reaches 10 units, not 50. A
    // zero direction returns false, and an infinite distance is cut to 1e5.
    return World().Raycast(origin, direction, maxDistance, hit, Filter(layerMask, triggers, {}));
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, unsigned layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(origin, direction, maxDistance, hit, layerMask, triggers);
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                         unsigned layerMask, QueryTriggerInteraction triggers, Ignore ignore) {
    // A radius of zero or less turns into a raycast with the same filter.
    return World().SphereCast(origin, radius, direction, maxDistance, hit, Filter(layerMask, triggers, ignore));
}

bool Physics::CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                          unsigned layerMask, QueryTriggerInteraction triggers, Ignore ignore) {
    // Unlike SphereCast, a radius of zero or less hits nothing.
    return World().CapsuleCast(point1, point2, radius, direction, maxDistance, hit,
                               Filter(layerMask, triggers, ignore));
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Collider*> results, unsigned layerMask,
                           QueryTriggerInteraction triggers, Ignore ignore) {
    // Results are sorted before they are cut to the array: with 10 overlaps and 4 slots, the 4
    // colliders created first are written and 4 is returned.
    return World().OverlapSphere(center, radius, results, Filter(layerMask, triggers, ignore));
}

int Physics::OverlapCapsule(Vec3 point1, Vec3 point2, float radius, std::span<Collider*> results, unsigned layerMask,
                            QueryTriggerInteraction triggers, Ignore ignore) {
    return World().OverlapCapsule(point1, point2, radius, results, Filter(layerMask, triggers, ignore));
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<OverlapHit> results, unsigned layerMask,
                           QueryTriggerInteraction triggers, Ignore ignore) {
    // The cut goes by creation, not depth, so a short array can miss the deepest overlap.
    return World().OverlapSphere(center, radius, results, Filter(layerMask, triggers, ignore));
}

int Physics::OverlapCapsule(Vec3 point1, Vec3 point2, float radius, std::span<OverlapHit> results, unsigned layerMask,
                            QueryTriggerInteraction triggers, Ignore ignore) {
    return World().OverlapCapsule(point1, point2, radius, results, Filter(layerMask, triggers, ignore));
}

}  // namespace engine
