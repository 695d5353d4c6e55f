#include "engine/physics/character/GroundDetector.h"

#include <cmath>

#include <gtest/gtest.h>

#include "CharacterTestScene.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"

namespace charactertest {
namespace {

class GroundDetectorTest : public CharacterTestScene {};

struct SlopeCase {
    float degrees;
    bool isOnFloor;
};

class GroundOnSlopeTest : public CharacterTestScene, public ::testing::WithParamInterface<SlopeCase> {};

// The maximum floor angle is 45 degrees.
TEST_P(GroundOnSlopeTest, GroundIsFloorUpToTheMaximumAngle) {
    const SlopeCase c = GetParam();
    BoxCollider& slope = Slope(c.degrees);
    Spawn(OnSlope(c.degrees, 0.02f));

    GroundInfo info;
    ASSERT_TRUE(detector->DetectGround(info));
    const float a = glm::radians(c.degrees);
    const Vec3 normal{-std::sin(a), std::cos(a), 0};
    EXPECT_EQ(info.collider, &slope);
    EXPECT_EQ(info.isOnFloor, c.isOnFloor);
    EXPECT_NEAR(glm::length(info.normal - normal), 0, 1e-2f);
    EXPECT_NEAR(glm::length(info.floorNormal - normal), 0, 1e-2f);
    EXPECT_NEAR(glm::dot(info.point, normal), 0, 1e-2f);  // on the plane
    EXPECT_NEAR(info.point.x, 0.5f * std::sin(a), 2e-2f);  // under the lower sphere's centre
}

INSTANTIATE_TEST_SUITE_P(Slopes, GroundOnSlopeTest,
                         ::testing::Values(SlopeCase{0, true}, SlopeCase{30, true}, SlopeCase{44, true},
                                           SlopeCase{46, false}, SlopeCase{60, false}));

TEST_F(GroundDetectorTest, GroundBeyondTheToleranceIsNotFound) {
    Floor();
    Spawn({0, 0.04f, 0});
    GroundInfo info;
    EXPECT_TRUE(detector->DetectGround(info));

    root->transform().SetPosition({0, 0.2f, 0});
    info.isOnFloor = true;
    EXPECT_FALSE(detector->DetectGround(info));
    EXPECT_EQ(info.collider, nullptr);
    EXPECT_FALSE(info.isOnFloor);
}

TEST_F(GroundDetectorTest, TriggersAndMaskedLayersAreNotGround) {
    Layers::SetName(8, "Water");
    BoxCollider& trigger = Box("Trigger", {0, -0.5f, 0}, {4, 1, 4});
    trigger.SetIsTrigger(true);
    BoxCollider& water = Box("Water", {0, -0.5f, 10}, {4, 1, 4});
    water.gameObject().SetLayer(8);
    Spawn({0, 0.01f, 0});
    capsule->collisionMask = ~(1 << 8);

    GroundInfo info;
    EXPECT_FALSE(detector->DetectGround(info));  // only the trigger is there
    root->transform().SetPosition({0, 0.01f, 10});
    EXPECT_FALSE(detector->DetectGround(info));
    capsule->collisionMask = -1;
    EXPECT_TRUE(detector->DetectGround(info));
    EXPECT_EQ(info.collider, &water);
    Layers::Reset();
}

// Half over the edge of a box, the capsule touches the edge with a leaning contact
// normal, yet it stands on the box's top.
TEST_F(GroundDetectorTest, TheEdgeOfALedgeCountsAsFloorWithItsTopFace) {
    BoxCollider& ledge = Box("Ledge", {-2, -0.5f, 0}, {4, 1, 4});  // top at 0, edge at x = 0
    Spawn({0.4f, -0.19f, 0});  // the axis 0.4 beyond the edge, the lower sphere 0.01 above it
    GroundInfo info;
    ASSERT_TRUE(detector->DetectGround(info));
    EXPECT_EQ(info.collider, &ledge);
    EXPECT_GT(info.normal.x, 0.75f);  // leans out over the edge, 53 degrees
    EXPECT_TRUE(info.isOnFloor);
    EXPECT_NEAR(glm::length(info.floorNormal - kUp), 0, 1e-3f);
}

TEST_F(GroundDetectorTest, WithoutACapsuleItReportsOnceAndFindsNothing) {
    Floor();
    GameObject& g = scene().CreateGameObject("Lonely");
    auto& lonely = g.AddComponent<GroundDetector>();
    LogCapture log;
    GroundInfo info;
    EXPECT_FALSE(lonely.DetectGround(info));
    EXPECT_FALSE(lonely.DetectGround(info));
    EXPECT_EQ(log.Count("Lonely (GroundDetector): no CharacterCapsule"), 1);
}

}  // namespace
}  // namespace charactertest
