#include "engine/physics/ConvexQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {

namespace {
// Enough for any sweep that does not graze a surface; one that does stops where it is.
constexpr int kMaxSweepSteps = 32;
constexpr btScalar kMinApproach = 1e-6f;

btVector3 Guess(const btTransform& poseA, const btTransform& poseB) {
    // GJK searches in a's frame; a start toward b saves it a few steps.
    const btVector3 d = poseA.getBasis().transpose() * (poseA.getOrigin() - poseB.getOrigin());
    return d.fuzzyZero() ? btVector3(1, 0, 0) : d;
}

// Core distance (or core depth, negative) with its witnesses, in world space.
bool CoreSeparation(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                    const btTransform& poseB, bool allowPenetration, btGjkEpaSolver2::sResults& r, bool& inside) {
    inside = false;
    if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, Guess(poseA, poseB), r)) return true;
    inside = r.status == btGjkEpaSolver2::sResults::Penetrating;
    if (!allowPenetration) return false;
    return btGjkEpaSolver2::Penetration(&a, poseA, &b, poseB, Guess(poseA, poseB), r, false);
}
}  // namespace

bool ConvexQueries::Separation(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                               const btTransform& poseB, ConvexSeparation& out) {
    btGjkEpaSolver2::sResults r;
    bool inside;
    if (!CoreSeparation(a, poseA, b, poseB, true, r, inside)) return false;
    const btScalar marginB = b.getMarginNonVirtual();
    // The solver's normal is in a's frame, from b's witness toward a's.
    btVector3 n = poseA.getBasis() * r.normal;
    if (n.fuzzyZero()) n = btVector3(0, 1, 0);
    n.normalize();
    out.distance = r.distance - a.getMarginNonVirtual() - marginB;
    out.normal = n;
    out.pointOnB = r.witnesses[1] + n * marginB;
    return true;
}

bool ConvexQueries::Overlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                            const btTransform& poseB) {
    btGjkEpaSolver2::sResults r;
    bool inside;
    if (!CoreSeparation(a, poseA, b, poseB, false, r, inside)) return inside;
    return r.distance <= a.getMarginNonVirtual() + b.getMarginNonVirtual();
}

bool ConvexQueries::Sweep(const btConvexShape& a, const btTransform& poseA, const btVector3& direction,
                          btScalar length, const btConvexShape& b, const btTransform& poseB, ConvexHit& hit) {
    btTransform pose = poseA;
    btScalar travelled = 0;
    ConvexSeparation s;
    for (int step = 0; step < kMaxSweepSteps; ++step) {
        if (!Separation(a, pose, b, poseB, s)) return false;
        const btScalar approach = -s.normal.dot(direction);
        if (step == 0 && s.distance < kTouch && (s.distance < -kTouch || approach <= 0)) return false;
        if (s.distance < kTouch) break;
        if (approach <= kMinApproach) return false;
        travelled += s.distance / approach;
        if (travelled > length) return false;
        pose.setOrigin(poseA.getOrigin() + direction * travelled);
    }
    hit.distance = travelled;
    hit.normal = s.normal;
    hit.point = s.pointOnB;
    return true;
}

}  // namespace engine
