#include "engine/physics/character/CharacterMover.h"

#include <cmath>

#include <gtest/gtest.h>

#include "CharacterTestScene.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace charactertest {
namespace {

class CharacterMoverTest : public CharacterTestScene {};

TEST_F(CharacterMoverTest, WalkingIntoAWallSlidesAlongItAndRecordsTheWall) {
    Floor();
    BoxCollider& wall = Box("Wall", {2, 1, 0}, {1, 4, 40});  // face at x = 1.5
    Spawn({0, 0, 0});
    bool touched = false;
    for (int i = 0; i < 50; ++i) {
        Frame({3, 0, 3});
        touched = touched || HasContact(*this, wall, {-1, 0, 0});
    }
    EXPECT_TRUE(touched);
    EXPECT_NEAR(Feet().x, 1.0f - mover->skinWidth, 0.01f);  // stopped by the wall
    EXPECT_NEAR(Feet().z, 3.0f, 0.05f);                     // and slid along it at full pace
    EXPECT_NEAR(Feet().y, mover->skinWidth, 0.01f);         // on the floor all the while
    EXPECT_TRUE(grounded && ground.isOnFloor);
}

struct StepCase {
    const char* name;
    float stepTop;
    float speed;
    bool climbs;
};

class CharacterStepTest : public CharacterTestScene, public ::testing::WithParamInterface<StepCase> {};

// The step height is 0.3; the step's riser is at x = 1.
TEST_P(CharacterStepTest, WalkModeClimbsStepsUpToTheStepHeight) {
    const StepCase c = GetParam();
    Floor();
    Box("Step", {3, c.stepTop - 0.5f, 0}, {4, 1, 4});
    Spawn({0, 0, 0});
    const float seconds = 2.0f / c.speed;
    Frames({c.speed, 0, 0}, seconds);
    if (c.climbs) {
        EXPECT_GT(Feet().x, 1.5f);
        EXPECT_NEAR(Feet().y, c.stepTop + mover->skinWidth, 0.01f);
        EXPECT_TRUE(grounded && ground.isOnFloor);
    } else {
        EXPECT_NEAR(Feet().x, 1.0f - 0.5f * std::sin(std::acos((0.5f - c.stepTop) / 0.5f)), 0.05f);
        EXPECT_NEAR(Feet().y, mover->skinWidth, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, CharacterStepTest,
                         ::testing::Values(StepCase{"low", 0.2f, 3, true}, StepCase{"atTheLimit", 0.28f, 3, true},
                                           StepCase{"lowAndSlow", 0.2f, 0.25f, true},
                                           StepCase{"tooHigh", 0.45f, 3, false}),
                         [](const auto& param) { return std::string(param.param.name); });

struct SlopeWalkCase {
    const char* name;
    float degrees;
    float velocityX;
};

class CharacterSlopeWalkTest : public CharacterTestScene, public ::testing::WithParamInterface<SlopeWalkCase> {};

// Down a gentle slope the walk keeps to the floor in every frame instead of stepping
// out into the air; up it, it climbs along it.
TEST_P(CharacterSlopeWalkTest, WalkModeKeepsToTheFloorOfAGentleSlope) {
    const SlopeWalkCase c = GetParam();
    Slope(c.degrees);
    Spawn(OnSlope(c.degrees, 0.01f));
    const float a = glm::radians(c.degrees);
    const Vec3 normal{-std::sin(a), std::cos(a), 0};
    for (int i = 0; i < 50; ++i) {
        Frame({c.velocityX, 0, 0});
        ASSERT_TRUE(grounded && ground.isOnFloor) << "frame " << i;
        // The lower sphere's centre stays a radius and a skin off the plane.
        const Vec3 centre = Feet() + Vec3(0, 0.5f, 0);
        ASSERT_NEAR(glm::dot(centre, normal), 0.5f + mover->skinWidth, 0.01f) << "frame " << i;
    }
    EXPECT_NEAR(Feet().x, c.velocityX * std::cos(a), 0.05f);  // at walking pace along the slope
}

INSTANTIATE_TEST_SUITE_P(Slopes, CharacterSlopeWalkTest,
                         ::testing::Values(SlopeWalkCase{"down", 20, -4}, SlopeWalkCase{"up", 20, 4},
                                           SlopeWalkCase{"steepestDown", 44, -4}),
                         [](const auto& param) { return std::string(param.param.name); });

struct DropCase {
    const char* name;
    float drop;
    bool followsDown;
};

class CharacterDropTest : public CharacterTestScene, public ::testing::WithParamInterface<DropCase> {};

// Off a ledge no higher than a step the walk goes down with the floor; off a higher one
// it leaves the floor and the ground is gone.
TEST_P(CharacterDropTest, WalkingOffALedge) {
    const DropCase c = GetParam();
    Box("Upper", {-2, -0.5f, 0}, {4, 1, 4});  // top at 0, edge at x = 0
    Floor(-c.drop);
    Spawn({-1, 0, 0});
    Frames({3, 0, 0}, 1);
    EXPECT_GT(Feet().x, 1.5f);
    if (c.followsDown) {
        EXPECT_NEAR(Feet().y, -c.drop + mover->skinWidth, 0.01f);
        EXPECT_TRUE(grounded);
    } else {
        // It rolls off the edge, by no more than a step, and then the ground is gone.
        EXPECT_GT(Feet().y, -mover->stepHeight - 0.02f);
        EXPECT_FALSE(grounded);
    }
}

INSTANTIATE_TEST_SUITE_P(Ledges, CharacterDropTest,
                         ::testing::Values(DropCase{"step", 0.25f, true}, DropCase{"cliff", 1.0f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

class CharacterSteepSlopeTest : public CharacterTestScene, public ::testing::WithParamInterface<bool> {};

// A 60 degree slope is not floor: it stops the walk like a wall, unless the mover may
// climb steep slopes, when the walk slides up along it.
TEST_P(CharacterSteepSlopeTest, SteepSlopesStopTheWalkUnlessClimbingIsAllowed) {
    const bool climb = GetParam();
    Floor();
    // Its left face rises at 60 degrees from x = 2.
    Box("Steep", Vec3(2, 0, 0) + Vec3(std::sin(glm::radians(60.0f)), -0.5f, 0) * 0.5f, {1, 40, 40}, {0, 0, -30});
    Spawn({0, 0, 0});
    mover->canClimbSteepSlopes = climb;
    float highest = 0;
    for (int i = 0; i < 50; ++i) {
        Frame({3, 0, 0});
        highest = std::max(highest, Feet().y);
    }
    if (climb)
        EXPECT_GT(highest, 0.5f);
    else
        EXPECT_LT(highest, 0.05f);
    // Never through the slope: the lower sphere's centre stays in front of its face.
    const Vec3 centre = Feet() + Vec3(0, 0.5f, 0);
    EXPECT_GT(glm::dot(centre - Vec3(2, 0, 0), Vec3(-std::sin(glm::radians(60.0f)), 0.5f, 0)), 0.49f);
}

INSTANTIATE_TEST_SUITE_P(Climbing, CharacterSteepSlopeTest, ::testing::Bool());

TEST_F(CharacterMoverTest, SlideModeMovingUpRecordsTheCeilingWithANormalDown) {
    BoxCollider& ceiling = Box("Ceiling", {0, 2.8f, 0}, {4, 1, 4});  // underside at 2.3
    Spawn({0, 0, 0});
    mover->mode = CharacterMover::Mode::Slide;
    ASSERT_EQ(Frame({0, 50, 0}), 1);  // one unit up in one frame
    EXPECT_EQ(contacts[0].collider, &ceiling);
    EXPECT_LT(contacts[0].normal.y, -0.99f);
    EXPECT_NEAR(contacts[0].position.y, 2.3f, 0.01f);
    EXPECT_NEAR(Feet().y, 0.3f - mover->skinWidth, 0.01f);
}

TEST_F(CharacterMoverTest, SlideModeSlidesDownAFloorItFallsOnto) {
    Slope(30);
    Spawn(OnSlope(30, 0.5f));
    mover->mode = CharacterMover::Mode::Slide;
    Frame({0, -50, 0});  // one unit down: onto the slope, then along it toward -x
    EXPECT_EQ(contactCount, 1);
    EXPECT_LT(Feet().x, -0.1f);
    EXPECT_LT(Feet().y, OnSlope(30).y);
}

class CharacterContactLimitTest : public CharacterTestScene, public ::testing::WithParamInterface<size_t> {};

// One long move up a staircase meets riser after riser; the contacts stop at the
// array's length and never exceed seven.
TEST_P(CharacterContactLimitTest, ContactsStopAtTheArrayOrSeven) {
    const size_t size = GetParam();
    Floor();
    for (int i = 0; i < 16; ++i)  // narrow treads, from x = 1
        Box("Stair " + std::to_string(i), {1 + 0.25f * (i + 0.5f), 0.25f * (i + 1) - 0.5f, 0}, {0.25f, 1, 4});
    Spawn({0, 0, 0});
    ASSERT_TRUE(detector->DetectGround(ground));
    std::array<MoveContact, 10> many{};
    for (MoveContact& m : many) m.normal = {9, 9, 9};
    const int n = mover->Move({4, 0, 0}, true, ground, 0, {}, std::span<MoveContact>(many.data(), size));
    EXPECT_EQ(n, std::min(static_cast<int>(size), CharacterMover::kMaxContacts));
    EXPECT_TRUE(detector->DetectGround(ground)) << "left in the air at " << Feet().x << ", " << Feet().y;
    for (int i = 0; i < 10; ++i) {
        const MoveContact& m = many[static_cast<size_t>(i)];
        if (i < n)
            EXPECT_TRUE(m.collider != nullptr && m.collider->name().rfind("Stair", 0) == 0) << "entry " << i;
        else
            EXPECT_EQ(m.normal, Vec3(9, 9, 9)) << "entry " << i << " written past the count";
    }
}

INSTANTIATE_TEST_SUITE_P(ArraySizes, CharacterContactLimitTest, ::testing::Values(size_t{3}, size_t{10}));

// The move carries the root object, and the capsule's collider is where it went at once.
TEST_F(CharacterMoverTest, TheRootAndItsColliderFollowTheMove) {
    Floor();
    Spawn({0, 0, 0});
    ASSERT_TRUE(detector->DetectGround(ground));
    mover->Move({0, 0, 1}, true, ground, 0, {}, contacts);  // no physics step in between
    ASSERT_NEAR(Feet().z, 1, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(engine.Service<PhysicsWorld>().Raycast({-5, 1, 1}, {1, 0, 0}, 10, hit, QueryFilter{}));
    EXPECT_EQ(hit.collider, body);
    EXPECT_NEAR(hit.point.x, -0.5f, 0.01f);
}

TEST_F(CharacterMoverTest, WithoutACapsuleItReportsOnceAndStaysPut) {
    Floor();
    GameObject& g = scene().CreateGameObject("Lonely");
    auto& lonely = g.AddComponent<CharacterMover>();
    LogCapture log;
    EXPECT_EQ(lonely.Move({1, 0, 0}, false, GroundInfo{}, 0, {}, contacts), 0);
    EXPECT_EQ(lonely.Move({1, 0, 0}, false, GroundInfo{}, 0, {}, contacts), 0);
    EXPECT_EQ(g.transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(log.Count("Lonely (CharacterMover): no CharacterCapsule"), 1);
}

}  // namespace
}  // namespace charactertest
