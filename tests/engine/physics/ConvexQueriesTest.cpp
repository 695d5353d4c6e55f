#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/ConvexQueries.h"

namespace engine {
namespace {

struct NamedShape {
    std::string name;
    std::shared_ptr<btConvexShape> shape;
};

std::vector<NamedShape> Shapes() {
    auto box = [](btVector3 half, btScalar margin) {
        auto b = std::make_shared<btBoxShape>(half);
        b->setMargin(margin);
        return b;
    };
    return {
        {"sphere", std::make_shared<btSphereShape>(0.6f)},
        {"capsule y", std::make_shared<btCapsuleShape>(0.3f, 2.0f)},
        {"capsule x", std::make_shared<btCapsuleShapeX>(0.5f, 1.0f)},
        {"capsule z", std::make_shared<btCapsuleShapeZ>(0.2f, 3.0f)},
        {"box", box({1.0f, 0.5f, 2.0f}, 0.01f)},
        {"thin box", box({3.0f, 0.05f, 3.0f}, 0.01f)},
    };
}

btTransform RandomPose(std::mt19937& rng) {
    std::uniform_real_distribution<btScalar> place(-1.5f, 1.5f), unit(-1, 1);
    btQuaternion q(unit(rng), unit(rng), unit(rng), unit(rng) + 1.5f);
    q.normalize();
    return btTransform(q, btVector3(place(rng), place(rng), place(rng)));
}

// A shape's core (a sphere's centre, a capsule's segment), as points along it in world space.
std::vector<btVector3> CorePoints(const btConvexShape& shape, const btTransform& pose) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) return {pose.getOrigin()};
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    btVector3 up(0, 0, 0);
    up[capsule.getUpAxis()] = capsule.getHalfHeight();
    std::vector<btVector3> points;
    for (int k = 0; k <= 300; ++k) points.push_back(pose * (up * (1 - 2 * static_cast<btScalar>(k) / 300)));
    return points;
}

// The distance between two cores measured point by point (a box's core by clamping).
btScalar SampledCoreDistance(const btConvexShape& a, const btTransform& pa, const btConvexShape& b,
                             const btTransform& pb) {
    const auto fromA = CorePoints(a, pa);
    btScalar best = BT_LARGE_FLOAT;
    if (b.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape&>(b).getHalfExtentsWithoutMargin();
        for (const btVector3& p : fromA) {
            const btVector3 local = pb.invXform(p);
            btVector3 nearest;
            for (int i = 0; i < 3; ++i) nearest[i] = std::clamp(local[i], -half[i], half[i]);
            best = std::min(best, (local - nearest).length());
        }
        return best;
    }
    const auto fromB = CorePoints(b, pb);
    for (const btVector3& p : fromA)
        for (const btVector3& q : fromB) best = std::min(best, (p - q).length());
    return best;
}

// Spheres and capsules against each other and boxes, in many seeded poses: overlapping
// exactly when their cores come within the sum of their margins, wherever the shapes are
// not within a hair of touching. (Bullet's GJK is not the reference: it reports some of
// these poses, a capsule across a thin box among them, as apart.)
TEST(ConvexQueries, OverlapOfSpheresAndCapsulesWithEveryPrimitive) {
    const auto shapes = Shapes();
    std::mt19937 rng(11);
    for (const auto& a : shapes) {
        if (a.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) continue;
        for (const auto& b : shapes) {
            int overlaps = 0, apart = 0;
            for (int i = 0; i < 150; ++i) {
                const btTransform pa = RandomPose(rng), pb = RandomPose(rng);
                const btScalar gap = SampledCoreDistance(*a.shape, pa, *b.shape, pb) -
                                     a.shape->getMarginNonVirtual() - b.shape->getMarginNonVirtual();
                if (std::abs(gap) < 0.02f) continue;  // within the sampling's error
                const bool expected = gap < 0;
                ASSERT_EQ(ConvexQueries::Overlap(*a.shape, pa, *b.shape, pb), expected)
                    << a.name << " against " << b.name << ", pose " << i << ", gap " << gap;
                ASSERT_EQ(ConvexQueries::Overlap(*b.shape, pb, *a.shape, pa), expected)
                    << b.name << " against " << a.name << ", pose " << i << ", gap " << gap;
                (expected ? overlaps : apart) += 1;
            }
            EXPECT_GT(overlaps, 10) << a.name << " against " << b.name;
            EXPECT_GT(apart, 10) << a.name << " against " << b.name;
        }
    }
}

// Cases a closed form gets wrong easily: a capsule through a box with both ends outside,
// lying along a face, parallel to an edge, and a sphere off a box's rounded corner.
TEST(ConvexQueries, OverlapAtTheEdgesOfABox) {
    btBoxShape box(btVector3(1, 1, 1));
    box.setMargin(0.01f);
    const btTransform at(btQuaternion::getIdentity());
    btCapsuleShapeX rod(0.1f, 6.0f);  // a segment from x = -3 to 3
    btSphereShape ball(0.1f);
    btCapsuleShape slant(0.1f, 6.0f);
    const btQuaternion across(btVector3(1, 0, 0), -SIMD_PI / 6);  // along (0, 0.87, -0.5)
    struct Case {
        const char* what;
        const btConvexShape* shape;
        btVector3 where;
        bool overlaps;
        btQuaternion turn = btQuaternion::getIdentity();
    } cases[] = {
        {"through the middle", &rod, {0, 0, 0}, true},
        {"along the top face", &rod, {0, 1.05f, 0}, true},
        {"just above the top face", &rod, {0, 1.15f, 0}, false},
        {"beside an edge", &rod, {0, 1.06f, 1.06f}, true},
        {"past an edge", &rod, {0, 1.08f, 1.08f}, false},
        {"off the end of the box", &rod, {4.05f, 0, 0}, true},
        {"on the corner's rounding", &ball, {1.05f, 1.05f, 1.05f}, true},
        {"beyond the corner's rounding", &ball, {1.07f, 1.07f, 1.07f}, false},
        // Nearest the edge between the points where it passes the faces' planes, which are
        // both out of reach.
        {"across an edge", &slant, {0, -1.065f, -1.065f}, true, across},
        {"across an edge, farther", &slant, {0, -1.08f, -1.08f}, false, across},
    };
    for (const Case& c : cases) {
        const btTransform pose(c.turn, c.where);
        EXPECT_EQ(ConvexQueries::Overlap(*c.shape, pose, box, at), c.overlaps) << c.what;
        EXPECT_EQ(ConvexQueries::Overlap(box, at, *c.shape, pose), c.overlaps) << c.what << ", sides swapped";
    }
}

}  // namespace
}  // namespace engine
