#pragma once
// Internal to the physics module: distance, overlap and sweep of two convex shapes.
//
// Bullet's shapes are a core (a point, a segment, a shrunk box) rounded by a margin:
// a sphere's and a capsule's margin is their radius. GJK on the cores answers every
// question here while the cores stay apart, which they do for a sphere or a capsule
// that only touches or grazes a collider; only cores that overlap (a shape sunk deeper
// than its margins) go on to the penetration solver (EPA). Bullet's own sweeps run GJK
// on the rounded shapes and fall into EPA at every contact, which made a character's
// sweeps onto a floor the most expensive thing in a frame.
#include <btBulletCollisionCommon.h>

namespace engine {

struct ConvexSeparation {
    btScalar distance = 0;       // between the rounded shapes; negative when they overlap
    btVector3 normal{0, 1, 0};   // unit, from b toward a: moving a this way parts them
    btVector3 pointOnB{0, 0, 0};
};

struct ConvexHit {
    btScalar distance = 0;  // travelled along the direction before touching
    btVector3 normal{0, 1, 0};  // of b, toward the swept shape
    btVector3 point{0, 0, 0};   // on b
};

class ConvexQueries {
public:
    // A sweep that starts closer than this counts as starting in contact, and one that
    // gets this close has hit.
    static constexpr btScalar kTouch = 1e-3f;

    // False when no answer is found (degenerate shapes).
    static bool Separation(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                           const btTransform& poseB, ConvexSeparation& out);
    // Overlapping or touching; never runs the penetration solver. Spheres and capsules
    // against each other or a box are answered in closed form.
    static bool Overlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                        const btTransform& poseB);
    // a moved from poseA along a unit direction for up to length, against b at rest
    // (conservative advancement). A start inside b (deeper than kTouch) is passed over,
    // and so is a start in contact that moves away from b.
    static bool Sweep(const btConvexShape& a, const btTransform& poseA, const btVector3& direction,
                      btScalar length, const btConvexShape& b, const btTransform& poseB, ConvexHit& hit);
};

}  // namespace engine
