#pragma once
#include <array>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/OverlapHit.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;

// The collision capsule of a character, upright along its object's up axis. The ground
// detector and the mover on the same object query the world through it. Its own
// collider (the one that others meet) is never reported by its queries, and neither
// are triggers. Overlap resolution and collection, ground detection and the move first
// push every transform change into the physics world, so that what moved since the last
// physics step (the deck the character rides on) is met where it is now.
class CharacterCapsule : public Component {
    ENGINE_TYPE(CharacterCapsule)
public:
    // Penetration up to this deep counts as touching, not overlapping.
    static constexpr float kOverlapTolerance = 1e-3f;

    float height = 2;        // whole length, both caps included; below 2 × radius it is a sphere
    float radius = 0.5f;
    Vec3 center{0, 1, 0};    // in the object's own frame: by default the feet are at the origin
    int collisionMask = -1;  // bit n: colliders on layer n block the capsule
    Collider* collider = nullptr;  // its own collider; null takes the object's first one

    // Moves the object out of what the capsule overlaps, as far as a few pushes get it;
    // true when no overlap remains.
    bool ResolveOverlaps();
    // Writes the colliders that the capsule overlaps (touching does not count) and
    // returns how many were written, at most overlaps.size().
    int CollectOverlaps(std::span<Collider*> overlaps);

    // ---- queries for the ground detector and the mover ------------------------

    Vec3 up() const;
    // Centres of the lower and upper end spheres with the object at position.
    void Segment(Vec3 position, Vec3& bottom, Vec3& top) const;
    // The lowest point of the capsule with the object at position.
    Vec3 Feet(Vec3 position) const;
    const Collider* OwnCollider();
    // Blocking colliders on the mask; never triggers, never those in ignore.
    QueryFilter Filter(std::span<const Collider* const> ignore) const;
    // The same, ignoring only its own collider.
    QueryFilter Filter();
    // The capsule, with the object at position, swept along a unit direction.
    bool Sweep(Vec3 position, Vec3 direction, float distance, const QueryFilter& filter, RaycastHit& hit);
    bool Raycast(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter, RaycastHit& hit);
    // Whether a ground hit is floor, and the floor's normal. A contact on an edge
    // leans outward; the capsule still stands on a ledge whose top face is floor.
    bool ClassifyFloor(const RaycastHit& hit, float maxFloorAngle, const QueryFilter& filter, Vec3& floorNormal);
    // The normal of the surface just beyond a contact, on the side away from the capsule's
    // axis (on an edge, the face under the capsule's feet); false when none is there.
    bool ProbeFace(const RaycastHit& hit, const QueryFilter& filter, Vec3& faceNormal);
    static bool IsFloorNormal(Vec3 normal, Vec3 up, float maxFloorAngle);
    PhysicsWorld& World();

private:
    static constexpr int kMaxHits = 32;
    static constexpr int kResolveIterations = 4;

    void CheckFields() const;
    // Overlaps deeper than a touch at the given position, into hits_.
    int QueryOverlaps(Vec3 position);

    PhysicsWorld* world_ = nullptr;
    std::array<OverlapHit, kMaxHits> hits_{};
    std::array<const Collider*, 1> own_{};
};

}  // namespace engine
