#include "engine/physics/ConvexQueries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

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

// The core of a sphere (a point), a capsule (a segment) or a box, in world space.
struct Core {
    enum class Kind { Point, Segment, Box, Other } kind = Kind::Other;
    btVector3 a{0, 0, 0}, b{0, 0, 0};  // the point, or the segment's ends
    const btTransform* pose = nullptr;  // a box's
    btVector3 half{0, 0, 0};            // a box's core half size
};

Core CoreOf(const btConvexShape& shape, const btTransform& pose) {
    Core c;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            c.kind = Core::Kind::Point;
            c.a = pose.getOrigin();
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            btVector3 up(0, 0, 0);
            up[capsule.getUpAxis()] = capsule.getHalfHeight();
            c.kind = Core::Kind::Segment;
            c.a = pose * up;
            c.b = pose * -up;
            break;
        }
        case BOX_SHAPE_PROXYTYPE:
            c.kind = Core::Kind::Box;
            c.pose = &pose;
            c.half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
            break;
        default: break;
    }
    return c;
}

btScalar PointSegmentDistance2(const btVector3& p, const btVector3& a, const btVector3& b) {
    const btVector3 ab = b - a;
    const btScalar len2 = ab.length2();
    const btScalar t = len2 > 0 ? std::clamp((p - a).dot(ab) / len2, btScalar(0), btScalar(1)) : btScalar(0);
    return (a + ab * t - p).length2();
}

// Closest points of two segments (Ericson, Real-Time Collision Detection, 5.1.9).
btScalar SegmentSegmentDistance2(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2) {
    const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    constexpr btScalar kEps = 1e-12f;
    btScalar s = 0, t = 0;
    if (a <= kEps && e <= kEps) return r.length2();
    if (a <= kEps) {
        t = std::clamp(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= kEps) {
            s = std::clamp(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2), denom = a * e - b * b;
            s = denom > kEps ? std::clamp((b * f - c * e) / denom, btScalar(0), btScalar(1)) : btScalar(0);
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    return (p1 + d1 * s - (p2 + d2 * t)).length2();
}

btScalar PointBoxDistance2(const btVector3& p, const Core& box) {
    const btVector3 local = box.pose->invXform(p);
    btScalar d2 = 0;
    for (int i = 0; i < 3; ++i) {
        const btScalar out = std::abs(local[i]) - box.half[i];
        if (out > 0) d2 += out * out;
    }
    return d2;
}

// The segment in the box's frame is p + d t for t in [0, 1]; its squared distance to the
// box is convex in t and a quadratic between the t where it crosses a face's plane, so
// the least of each piece's minimum is exact.
btScalar SegmentBoxDistance2(const btVector3& a, const btVector3& b, const Core& box) {
    const btVector3 p = box.pose->invXform(a);
    const btVector3 d = box.pose->invXform(b) - p;
    std::array<btScalar, 8> cuts{0, 1};
    std::size_t n = 2;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) continue;
        for (const btScalar face : {box.half[i], -box.half[i]}) {
            const btScalar t = (face - p[i]) / d[i];
            if (t <= 0 || t >= 1) continue;
            std::size_t j = n++;  // kept sorted as it grows: at most six cuts
            for (; cuts[j - 1] > t; --j) cuts[j] = cuts[j - 1];  // stops at the 0
            cuts[j] = t;
        }
    }
    auto distance2 = [&](btScalar t) {
        btScalar d2 = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar out = std::abs(p[i] + d[i] * t) - box.half[i];
            if (out > 0) d2 += out * out;
        }
        return d2;
    };
    btScalar best = distance2(0);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const btScalar t0 = cuts[k], t1 = cuts[k + 1], mid = (t0 + t1) / 2;
        // The axes on which the piece lies outside the box, and their face.
        btScalar num = 0, den = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar x = p[i] + d[i] * mid;
            if (std::abs(x) <= box.half[i]) continue;
            const btScalar face = x > 0 ? box.half[i] : -box.half[i];
            num += d[i] * (face - p[i]);
            den += d[i] * d[i];
        }
        const btScalar t = den > 0 ? std::clamp(num / den, t0, t1) : mid;
        best = std::min({best, distance2(t), distance2(t1)});
        if (best == 0) break;
    }
    return best;
}

// The squared distance of two cores where it has a closed form (points and segments
// against each other or a box); false for the rest.
bool CoreDistance2(const Core* x, const Core* y, btScalar& d2) {
    using K = Core::Kind;
    if (x->kind > y->kind) std::swap(x, y);  // point, then segment, then box
    if (y->kind == K::Other) return false;
    if (x->kind == K::Point && y->kind == K::Point) d2 = (x->a - y->a).length2();
    else if (x->kind == K::Point && y->kind == K::Segment) d2 = PointSegmentDistance2(x->a, y->a, y->b);
    else if (x->kind == K::Point) d2 = PointBoxDistance2(x->a, *y);
    else if (y->kind == K::Segment) d2 = SegmentSegmentDistance2(x->a, x->b, y->a, y->b);
    else if (x->kind == K::Segment) d2 = SegmentBoxDistance2(x->a, x->b, *y);
    else return false;  // two boxes
    return true;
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
    // Spheres and capsules against each other or a box: the same answer as GJK's on the
    // cores, in a few operations (trigger areas are mostly these, tested every step).
    btScalar d2;
    const Core coreA = CoreOf(a, poseA), coreB = CoreOf(b, poseB);
    if (CoreDistance2(&coreA, &coreB, d2)) {
        const btScalar reach = a.getMarginNonVirtual() + b.getMarginNonVirtual();
        return d2 <= reach * reach;
    }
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
