/*
 * Checks what rays, sweeps and overlap queries report about colliders placed at known coordinates.
 * Each test builds its scene through the fixture's helpers, then calls the static Physics
 * functions and compares collider, distance, normal or depth with values worked out by hand. Boxes
 * are given by centre and full size, so the near face lies half a size before the centre. Later
 * tests move, resize, disable or destroy colliders and check when queries notice, which for
 * transform changes is after a sync or a step.
 */
#include <gtest/gtest.h>

#include <array>

#include "PhysicsTestScene.h"
#include "engine/core/Layers.h"

namespace physicstest {
namespace {

// The default tolerance; checks on sweeps and overlaps pass looser ones where Bullet's contact
// results are less exact than its rays.
constexpr float kTol = 1e-3f;

void ExpectNear(Vec3 expected, Vec3 actual, float tol = kTol) {
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_NEAR(expected.z, actual.z, tol);
}

// GoogleTest constructs a new fixture for each test, so each one starts with its own engine and an
// empty scene.
class Query : public ::testing::Test, public PhysicsTestScene {
protected:
    // Layer names are set through static calls and are not part of the scene, so they would
    // otherwise carry over into the next test.
    void TearDown() override { Layers::Reset(); }
};

TEST_F(Query, RaycastReportsTheNearestOfSeveralColliders) {
    Box("far", {0, 0, 10}, {2, 2, 2});
    // Created second on purpose: the nearest hit must win, not the first collider made. Its near
    // face is at z = 5 - 1 = 4.
    auto& nearBox = Box("near", {0, 0, 5}, {2, 2, 2});
    Box("beside", {5, 0, 2}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100, hit));  // direction need not be unit
    EXPECT_EQ(hit.collider, &nearBox);
    // Distance is in world units, not multiples of the direction: with a direction of length 2 it
    // is still 4, not 2.
    EXPECT_NEAR(hit.distance, 4, kTol);
    ExpectNear({0, 0, 4}, hit.point);
    ExpectNear({0, 0, -1}, hit.normal);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, &nearBox.transform());
}

TEST_F(Query, RaycastMisses) {
    Box("wall", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    // The face is at z = 4, so a length of 3.9 ends 0.1 before it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.9f, hit)) << "too short";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100, hit)) << "away from it";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100, hit)) << "no direction";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 0, hit)) << "no length";
    EXPECT_FALSE(Physics::Raycast({3, 0, 0}, {0, 0, 1}, 100, hit)) << "beside it";
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "unlimited";
}

TEST_F(Query, RayStartingInsideAColliderPassesThroughIt) {
    // A camera inside the player's own capsule must see the world beyond it.
    auto& capsule = Object("player").AddComponent<CapsuleCollider>();
    auto& wall = Box("wall", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    // The ray starts within the capsule, so the first surface it could report is the capsule's far
    // side; the wall must be named instead.
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider, &wall);
    EXPECT_NE(hit.collider, &capsule);
}

TEST_F(Query, RayFromNearTheTopOfACapsuleLooksOutInEveryDirection) {
    // A player's eye sits in the upper cap of its body (here 0.2 m below the top, as in the
    // game): aimed down at the ground ahead, to the side or up, the ray leaves the body.
    auto& body = Object("player").AddComponent<CapsuleCollider>();
    body.SetRadius(0.4f);
    body.SetHeight(1.8f);
    // The body spans y 0 to 1.8 and its upper cap is centred at y 1.4, so the eye at 1.6 is inside
    // the cap, 0.2 above that centre.
    body.SetCenter({0, 0.9f, 0});
    auto& ground = Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    auto& roof = Box("roof", {0, 6, 0}, {40, 1, 40});
    const Vec3 eye{0, 1.6f, 0};
    const struct {
        Vec3 direction;
        const Collider* expected;
    } cases[] = {
        {{0.88f, -0.27f, -0.39f}, &ground}, {{0.81f, -0.38f, -0.45f}, &ground}, {{0, -1, 0}, &ground},
        {{0, -0.6f, 0.8f}, &ground},        {{1, 0, 0}, nullptr},               {{0, 1, 0}, &roof},
        {{0.3f, 0.9f, 0.3f}, &roof},
    };
    // The ground's top is at y 0 and the roof's underside at y 5.5. The first ray drops 1.6 after
    // 1.6 / 0.27, about 5.9 units, and lands near x 5.2, well within the ground's 20 unit half
    // width. The level ray passes between the two and must find nothing.
    for (const auto& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast(eye, c.direction, 100, hit);
        EXPECT_EQ(found ? hit.collider : nullptr, c.expected) << c.direction.x << " " << c.direction.y << " " << c.direction.z;
        // This holds for a miss as well, since hit is new for each case and must not be left
        // naming the body.
        EXPECT_NE(hit.collider, &body);
    }
}

TEST_F(Query, LayerMasksSkipCollidersOnOtherLayersWithoutBeingBlocked) {
    Layers::SetName(8, "Interactable Object");
    auto& nearBox = Box("near", {0, 0, 5}, {2, 2, 2});
    auto& farBox = Box("far", {0, 0, 10}, {2, 2, 2});
    // The layer changes after the collider has joined the world, so the query has to use the
    // object's present layer. The near box keeps its default layer and stands in the way, which
    // shows that a masked-out collider does not stop the ray.
    farBox.gameObject().SetLayer(8);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, Layers::GetMask({"Interactable Object"})));
    EXPECT_EQ(hit.collider, &farBox);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, Physics::kAllLayers));
    EXPECT_EQ(hit.collider, &nearBox);
    // An empty mask selects no layer, so even a ray straight at both boxes misses.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, 0));
}

TEST_F(Query, WithoutAMaskEveryKindOfQueryHitsEveryLayer) {
    // No slot is left out by default, named or not, the engine's or a scene's.
    Layers::SetName(8, "Scenery");
    auto& box = Box("box", {0, 0, 5}, {2, 2, 2});
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        SCOPED_TRACE(layer);
        // One box is moved through all the layer slots, so a slot missing from any query's default
        // mask fails under its own number.
        box.gameObject().SetLayer(layer);
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
        EXPECT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 100));
        EXPECT_TRUE(Physics::CapsuleCast({0, -0.5f, 0}, {0, 0.5f, 0}, 0.3f, {0, 0, 1}, hit, 100));
        // There is room for two results, so a collider reported twice would show up in the count.
        std::array<Collider*, 2> found{};
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.5f, found), 1);
        EXPECT_EQ(Physics::OverlapCapsule({0, -0.5f, 5}, {0, 0.5f, 5}, 0.3f, found), 1);
    }
}

TEST_F(Query, TriggersAreHitAsTheSettingAndTheQuerySay) {
    struct Case {
        bool global;
        QueryTriggerInteraction triggers;
        bool hitsTrigger;
    };
    const Case cases[] = {
        {true, QueryTriggerInteraction::UseGlobal, true},  {false, QueryTriggerInteraction::UseGlobal, false},
        {true, QueryTriggerInteraction::Ignore, false},    {false, QueryTriggerInteraction::Collide, true},
    };
    // Read before the loop below changes the setting.
    EXPECT_TRUE(Physics::queriesHitTriggers()) << "default";
    auto& trigger = Box("trigger", {0, 0, 3}, {2, 2, 2}, true);
    auto& wall = Box("wall", {0, 0, 8}, {2, 2, 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "global " << c.global << ", query " << static_cast<int>(c.triggers));
        Physics::SetQueriesHitTriggers(c.global);
        // The trigger spans z 2 to 4 and the wall 7 to 9. When triggers are left out the cast must
        // carry on to the wall rather than report a miss.
        Collider* expected = c.hitsTrigger ? static_cast<Collider*>(&trigger) : &wall;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, Physics::kAllLayers, c.triggers));
        EXPECT_EQ(hit.collider, expected);
        ASSERT_TRUE(Physics::SphereCast({0, 0, -5}, 0.5f, {0, 0, 1}, hit, 100, Physics::kAllLayers, c.triggers));
        EXPECT_EQ(hit.collider, expected);
        std::array<Collider*, 4> found{};
        const int n = Physics::OverlapSphere({0, 0, 3}, 0.5f, found, Physics::kAllLayers, c.triggers);
        // The wall is too far from this sphere to count, so the result depends on the trigger
        // alone.
        EXPECT_EQ(n, c.hitsTrigger ? 1 : 0);
    }
}

TEST_F(Query, HitsOnABodyNameTheColliderAndTheBodysTransform) {
    GameObject& crate = Object("crate", {0, 0, 5});
    Rigidbody& rb = Body(crate, true);
    GameObject& lid = scene().CreateGameObject("lid", &crate.transform());
    // The lid's unit box then spans y 1 to 2 and the crate's own -0.5 to 0.5, so a ray at y 1.5
    // can meet only the lid and one at y 0 only the crate.
    lid.transform().SetLocalPosition({0, 1.5f, 0});
    auto& lidBox = lid.AddComponent<BoxCollider>();
    auto& bodyBox = crate.AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1.5f, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider, &lidBox);
    EXPECT_EQ(hit.rigidbody, &rb);
    // With a body the hit gives the body's transform, not the lid's; a collider without one gives
    // its own, as the first test checks.
    EXPECT_EQ(hit.transform, &crate.transform());
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider, &bodyBox);
    EXPECT_NEAR(hit.distance, 4.5f, kTol);
}

TEST_F(Query, SphereCastStopsWhereTheSphereFirstTouches) {
    // The wall spans x 0.3 to 1.3: clear of a ray at x 0, but within reach of a sphere of radius
    // 1.
    auto& wall = Box("wall", {0.8f, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit)) << "a ray passes beside it";
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 1, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider, &wall);
    // The sphere meets the wall's edge at x = 0.3 once its centre is 4.5 - sqrt(1 - 0.09) along
    // (Bullet rounds box edges by 1 cm, hence the tolerance).
    const float along = 4.5f - std::sqrt(1 - 0.09f);
    EXPECT_NEAR(hit.distance, along, 5e-3f);
    ExpectNear({0.3f, 0, 4.5f}, hit.point, 1e-2f);
    // The normal points from the touched edge to the sphere's centre. With along about 3.546 that
    // is (-0.3, 0, -0.954), slanted rather than the face's own (0, 0, -1).
    ExpectNear(glm::normalize(Vec3(0, 0, along) - Vec3(0.3f, 0, 4.5f)), hit.normal, 1e-2f);
}

TEST_F(Query, SphereCastReachesMaxDistancePlusRadiusAndNoFurther) {
    // Aiming: a sphere of radius 1 swept 8 units finds a face 9 units away, not one at 9.01.
    Box("inReach", {0, 0, 9.5f}, {1, 1, 1});
    RaycastHit hit;
    // The limit counts the centre's travel. The face is at z 9 and the sphere reaches 1 ahead, so
    // contact comes after 8; the two limits lie 0.01 on either side of that.
    EXPECT_TRUE(Physics::SphereCast({0, 0, 0}, 1, {0, 0, 1}, hit, 8.01f));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 1, {0, 0, 1}, hit, 7.99f));
}

TEST_F(Query, CapsuleCastForAMover) {
    // A capsule of radius 0.5 from y 0.5 to 1.5 sweeps toward a wall whose face is at z = 5.
    auto& wall = Box("wall", {0, 1, 5.5f}, {4, 4, 1});
    auto& self = Object("self", {0, 1, 0}).AddComponent<CapsuleCollider>();
    // The ignore list holds colliders the sweep must pass over, here the one belonging to the
    // mover itself.
    const Collider* ignore[] = {&self};
    RaycastHit hit;
    ASSERT_TRUE(Physics::CapsuleCast({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f, {0, 0, 1}, hit, 10, Physics::kAllLayers,
                                     QueryTriggerInteraction::Ignore, ignore));
    EXPECT_EQ(hit.collider, &wall);
    // The axis travels from z 0 until the radius of 0.5 meets the face at 5, which gives 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 2e-3f);
    ExpectNear({0, 0, -1}, hit.normal);
    // Without the ignore list the mover's own capsule, which it starts inside of, is skipped too.
    ASSERT_TRUE(Physics::CapsuleCast({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.collider, &wall);
    // A capsule lying along x.
    ASSERT_TRUE(Physics::CapsuleCast({-1, 1, 0}, {1, 1, 0}, 0.5f, {0, 0, 1}, hit, 10, Physics::kAllLayers,
                                     QueryTriggerInteraction::Ignore, ignore));
    // Lying along x, the capsule still has only its radius toward the wall, so the distance stays
    // 4.5; its length must not count.
    EXPECT_NEAR(hit.distance, 4.5f, 2e-3f);
}

TEST_F(Query, SweepsFromContact) {
    // The capsule touches the wall's face at z = 5 with its side.
    auto& wall = Box("wall", {0, 1, 5.5f}, {4, 4, 1});
    // The axis is at z 4.5, so the 0.5 radius ends exactly at the face. Only movement into the
    // wall may count as a hit, or a mover resting against a wall could neither slide along it nor
    // leave.
    const Vec3 a{0, 0.5f, 4.5f}, b{0, 1.5f, 4.5f};
    RaycastHit hit;
    ASSERT_TRUE(Physics::CapsuleCast(a, b, 0.5f, {0, 0, 1}, hit, 1)) << "moving into it";
    EXPECT_EQ(hit.collider, &wall);
    EXPECT_NEAR(hit.distance, 0, 2e-3f);
    ExpectNear({0, 0, -1}, hit.normal, 1e-2f);
    EXPECT_FALSE(Physics::CapsuleCast(a, b, 0.5f, {0, 0, -1}, hit, 1)) << "moving away";
    EXPECT_FALSE(Physics::CapsuleCast(a, b, 0.5f, {1, 0, 0}, hit, 1)) << "sliding along it";
    // Pushed 0.2 into the wall, the capsule starts overlapping it, and a sweep passes over what it
    // starts inside of. A caller has to find such a collider with an overlap query.
    const Vec3 deep{0, 0, 0.2f};
    EXPECT_FALSE(Physics::CapsuleCast(a + deep, b + deep, 0.5f, {0, 0, 1}, hit, 1)) << "already inside it";
}

TEST_F(Query, OverlapsFillTheCallersArrayInCreationOrder) {
    Layers::SetName(9, "Other");
    auto& first = Sphere("first", {0.5f, 0, 0}, 0.5f);
    auto& second = Box("second", {-0.5f, 0, 0}, {1, 1, 1});
    auto& third = Sphere("third", {0, 0.5f, 0}, 0.5f, true);
    Sphere("far", {5, 0, 0}, 0.5f);
    Sphere("otherLayer", {0, -0.5f, 0}, 0.5f).gameObject().SetLayer(9);
    std::array<Collider*, 2> two{};
    // The mask is every layer except 9. Three colliders match but the array holds two, so the
    // return value is the number written, not the number found, and the earliest created are kept.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f, two, ~(1u << 9)), 2);
    EXPECT_EQ(two[0], &first);
    EXPECT_EQ(two[1], &second);
    std::array<Collider*, 5> five{};
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f, five, ~(1u << 9)), 3);
    // The trigger is included here because no trigger setting is passed and the global one lets
    // queries hit triggers.
    EXPECT_EQ(five[2], &third);
    const Collider* ignore[] = {&second};
    // Ignoring triggers drops third, the ignore list drops second and the mask drops the one on
    // layer 9, so first alone remains and moves to the front of the array.
    ASSERT_EQ(Physics::OverlapCapsule({0, -0.2f, 0}, {0, 0.2f, 0}, 0.4f, five, ~(1u << 9),
                                      QueryTriggerInteraction::Ignore, ignore),
              1);
    EXPECT_EQ(five[0], &first);
}

TEST_F(Query, OverlapsTellTheWayOutOfEachShape) {
    // A unit capsule at the origin, pushed into colliders of each kind from +x.
    struct Case {
        const char* kind;
        float expectedDepth;
    };
    // Every shape reaches 1 unit from x 1.3 toward the origin, so its surface is at x 0.3. The
    // query shape reaches x 0.5, which makes the depth 0.5 - 0.3 = 0.2 for all three.
    const Case cases[] = {{"box", 0.2f}, {"sphere", 0.2f}, {"capsule", 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        GameObject& g = Object(c.kind, {1.3f, 0, 0});
        Collider* collider = nullptr;
        if (std::string(c.kind) == "box") {
            auto& box = g.AddComponent<BoxCollider>();
            box.SetSize({2, 2, 2});
            g.transform().SetPosition({1.3f, 0, 0});
            collider = &box;
        } else if (std::string(c.kind) == "sphere") {
            auto& sphere = g.AddComponent<SphereCollider>();
            sphere.SetRadius(1);
            collider = &sphere;
        } else {
            auto& capsule = g.AddComponent<CapsuleCollider>();
            capsule.SetRadius(1);
            capsule.SetHeight(4);
            collider = &capsule;
        }
        std::array<OverlapHit, 3> hits{};
        ASSERT_EQ(Physics::OverlapCapsule({0, -0.5f, 0}, {0, 0.5f, 0}, 0.5f, hits), 1);
        EXPECT_EQ(hits[0].collider, collider);
        // The direction is the way the query shape must move to get free, away from the collider;
        // depth is how far.
        ExpectNear({-1, 0, 0}, hits[0].direction, 1e-2f);
        EXPECT_NEAR(hits[0].depth, c.expectedDepth, 2e-3f);
        std::array<OverlapHit, 3> sphereHits{};
        ASSERT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f, sphereHits), 1);
        ExpectNear({-1, 0, 0}, sphereHits[0].direction, 1e-2f);
        EXPECT_NEAR(sphereHits[0].depth, c.expectedDepth, 2e-3f);
        // The next kind takes the same place, so this one has to go or the count of 1 would fail.
        scene().DestroyImmediate(&g);
    }
}

TEST_F(Query, MovedCollidersAreSeenAfterSyncOrStep) {
    auto& box = Box("box", {0, 0, 5}, {1, 1, 1});
    box.transform().SetPosition({10, 0, 5});
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit)) << "still where the physics last had it";
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_TRUE(Physics::Raycast({10, 0, 0}, {0, 0, 1}, 100, hit));
    box.transform().SetPosition({20, 0, 5});
    // A step takes in moved transforms by itself, without an explicit sync.
    Steps(1);
    EXPECT_TRUE(Physics::Raycast({20, 0, 0}, {0, 0, 1}, 100, hit));
}

TEST_F(Query, ScaleAndCentreShapeTheCollider) {
    GameObject& g = Object("scaled", {0, 0, 10});
    g.transform().SetLocalScale({2, 2, 2});
    auto& sphere = g.AddComponent<SphereCollider>();
    sphere.SetCenter({0, 0, -1});  // 2 units toward the origin once scaled
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    // The scale doubles both the offset and the default radius of 0.5: 10 - 2 = 8 for the centre,
    // less 1 for the radius. Back at scale 1 the centre is at 9 and the radius 0.5, which gives
    // 8.5.
    EXPECT_NEAR(hit.distance, 7, kTol);  // centre at z 8, radius 1
    g.transform().SetLocalScale({1, 1, 1});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_NEAR(hit.distance, 8.5f, kTol);
    // No sync follows: unlike a transform change, a change made on the collider itself is seen by
    // the next query. The surface is now at 9 - 2 = 7.
    sphere.SetRadius(2);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_NEAR(hit.distance, 7, kTol);
}

TEST_F(Query, CapsuleLiesAlongItsDirection) {
    using D = CapsuleCollider::Direction;
    for (D d : {D::X, D::Y, D::Z}) {
        SCOPED_TRACE(static_cast<int>(d));
        // A separate scene for each direction, so that just one capsule stands at the origin.
        PhysicsTestScene s;
        auto& capsule = s.Object("capsule").AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(4);  // end to end
        capsule.SetDirection(d);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 dir{0, 0, 0};
            dir[axis] = 1;
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(-10.0f * dir, dir, 20, hit));
            // Each ray starts 10 from the centre. Along the capsule's axis the half height of 2
            // leaves 8; across it the radius of 0.5 leaves 9.5. The cast relies on X, Y and Z
            // having the values 0, 1 and 2, like the vector's indices.
            EXPECT_NEAR(hit.distance, axis == static_cast<int>(d) ? 8 : 9.5f, kTol) << "axis " << axis;
        }
    }
}

TEST_F(Query, DisabledAndInactiveCollidersAreNotInTheWorld) {
    auto& box = Box("box", {0, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    // None of these switches is followed by a sync or a step; joining and leaving the world takes
    // effect at once.
    box.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    box.SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    box.gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    box.gameObject().SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    scene().DestroyImmediate(&box.gameObject());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(world().colliderCount(), 0);
}

// A collider out of the world keeps its record; whatever changed meanwhile holds once it is back.
TEST_F(Query, AColliderSwitchedBackOnIsWhereAndAsLargeAsItIsNow) {
    struct Case {
        const char* change;
        void (*apply)(BoxCollider& box, GameObject& body);
        Vec3 rayOrigin;  // a ray along +z from here hits the box at `distance`
        float distance;
        bool onBody;
    };
    // The box starts at z 5 with half size 0.5, so an unchanged one is hit at 4.5. Size 3 gives 5
    // - 1.5 = 3.5, a centre of -2 gives 3 - 0.5 = 2.5, and a z scale of 5 gives 5 - 2.5 = 2.5.
    const Case cases[] = {
        {"nothing", [](BoxCollider&, GameObject&) {}, {0, 0, 0}, 4.5f, false},
        {"size", [](BoxCollider& b, GameObject&) { b.SetSize({3, 3, 3}); }, {0, 0, 0}, 3.5f, false},
        {"centre", [](BoxCollider& b, GameObject&) { b.SetCenter({0, 0, -2}); }, {0, 0, 0}, 2.5f, false},
        {"scale", [](BoxCollider& b, GameObject&) { b.transform().SetLocalScale({1, 1, 5}); }, {0, 0, 0}, 2.5f, false},
        {"position", [](BoxCollider& b, GameObject&) { b.transform().SetPosition({8, 0, 5}); }, {8, 0, 0}, 4.5f, false},
        {"parent with a body",
         [](BoxCollider& b, GameObject& body) { b.transform().SetParent(&body.transform(), true); }, {0, 0, 0}, 4.5f,
         true},
    };
    // This object gets a body but no collider, so no ray can hit it until a box is parented to it.
    GameObject& body = Object("body", {0, 0, 20});
    Body(body, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        auto& box = Box("box", {0, 0, 5}, {1, 1, 1});
        GameObject& g = box.gameObject();
        // The box leaves the world in two ways, by its own switch and by its object's. The second
        // round applies the same change again, which works because each change sets a fixed value
        // and does not add to the last one.
        for (bool byObject : {false, true}) {
            if (byObject)
                g.SetActive(false);
            else
                box.SetEnabled(false);
            EXPECT_FALSE(box.isInWorld());
            c.apply(box, body);
            // Syncing while the box is out means the change cannot simply wait in line for the
            // next sync; it has to be picked up when the box returns.
            world().SyncTransforms();
            RaycastHit hit;
            EXPECT_FALSE(Physics::Raycast(c.rayOrigin, {0, 0, 1}, 100, hit) && hit.collider == &box);
            if (byObject)
                g.SetActive(true);
            else
                box.SetEnabled(true);
            ASSERT_TRUE(box.isInWorld());
            // Cast with no sync after switching on, so the box must come back with its present
            // pose and size.
            ASSERT_TRUE(Physics::Raycast(c.rayOrigin, {0, 0, 1}, 100, hit));
            EXPECT_EQ(hit.collider, &box);
            EXPECT_NEAR(hit.distance, c.distance, kTol);
            EXPECT_EQ(box.attachedRigidbody() != nullptr, c.onBody);
        }
        scene().DestroyImmediate(&g);
    }
    EXPECT_EQ(world().colliderCount(), 0);
}

}  // namespace
}  // namespace physicstest
