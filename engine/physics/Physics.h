#pragma once
#include <limits>
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/OverlapHit.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;

// Queries and settings of the current engine's physics world. Queries see the world as
// of the last physics step or SyncTransforms(), and allocate nothing.
class Physics {
public:
    static constexpr unsigned kAllLayers = ~0u;
    // Casts and overlaps hit every layer unless the caller passes a mask: no layer is left
    // out by default, so a scene's own layers are hit like the rest.
    static constexpr unsigned kDefaultCastLayers = kAllLayers;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    using Ignore = std::span<const Collider* const>;

    static PhysicsWorld& World();

    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static Vec3 gravity();
    static void SetGravity(Vec3 gravity);
    // Pushes every transform change made since the last step into the physics world.
    static void SyncTransforms();

    // The nearest collider along a ray; one that the ray starts inside of is not hit.
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                        unsigned layerMask = kDefaultCastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        unsigned layerMask = kDefaultCastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The nearest collider that a swept sphere meets. Colliders that the sphere already
    // penetrates (by more than 1 mm) at the start are not reported; one that it touches
    // at the start is, at distance 0, when the sweep goes into it.
    static bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                           unsigned layerMask = kDefaultCastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal, Ignore ignore = {});

    // The same for a capsule between the centres point1 and point2 of its end spheres:
    // the sweep of a collide-and-slide mover, which passes its own colliders in ignore.
    static bool CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, RaycastHit& hit,
                            float maxDistance = kInfinity, unsigned layerMask = kDefaultCastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal, Ignore ignore = {});

    // Colliders that the shape overlaps or touches, by creation order, into the caller's
    // array; returns how many were written.
    static int OverlapSphere(Vec3 center, float radius, std::span<Collider*> results,
                             unsigned layerMask = kDefaultCastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal, Ignore ignore = {});
    static int OverlapCapsule(Vec3 point1, Vec3 point2, float radius, std::span<Collider*> results,
                              unsigned layerMask = kDefaultCastLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal, Ignore ignore = {});
    // With the way out of each overlap, for resolving them.
    static int OverlapSphere(Vec3 center, float radius, std::span<OverlapHit> results,
                             unsigned layerMask = kDefaultCastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal, Ignore ignore = {});
    static int OverlapCapsule(Vec3 point1, Vec3 point2, float radius, std::span<OverlapHit> results,
                              unsigned layerMask = kDefaultCastLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal, Ignore ignore = {});
};

}  // namespace engine
