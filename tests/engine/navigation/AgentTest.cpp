/*
 * Drives one navigation agent over a slab of ground, 40 m wide and 100 m long, and checks how it
 * speeds up, brakes, stops, turns and copes with ground that is missing or blocked. Each test
 * begins with the agent at z -30 and one frame already run. A test then sets a destination, lets
 * engine time pass, and reads position, velocity, remaining distance and path state. Where a test
 * replaces or removes the ground, it runs further frames before it looks at the agent again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "NavTestScene.h"
#include "engine/core/Scene.h"

namespace navtest {
namespace {

class Agent : public ::testing::Test, public NavTestScene {
protected:
    void SetUp() override {
        chunk = &Chunk("chunk", {0, 0, 0}, {40, 100});
        // Qualified because the fixture's own class name, Agent, hides the inherited method of
        // that name.
        agent = &NavTestScene::Agent("unit", {0, 0, -30});
        Steps(1);
    }
    Vec3 Position() const { return agent->transform().position(); }

    GameObject* chunk = nullptr;
    NavMeshAgent* agent = nullptr;
};

TEST_F(Agent, WalksToItsDestinationAtItsSpeed) {
    agent->SetSpeed(2);
    // Reaching 2 m/s at 100 m/s² takes 0.02 s and costs about 0.02 m, so after 5 s some 10 of the
    // 40 m are walked and 30 remain.
    agent->SetAcceleration(100);
    ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
    EXPECT_TRUE(agent->hasPath());
    engine.RunFor(5);
    EXPECT_NEAR(Position().z, -30 + 2 * 5, 0.3f) << "2 m/s, at top speed almost at once";
    EXPECT_NEAR(glm::length(agent->velocity()), 2, 0.05f);
    EXPECT_NEAR(agent->remainingDistance(), 30, 0.3f);
    ASSERT_TRUE(WalkUntilArrived(*agent));
    EXPECT_LT(glm::length(Position() - Vec3(0, 0, 10)), 0.05f);
    EXPECT_TRUE(agent->hasPath()) << "an agent that arrived keeps its path";
}

TEST_F(Agent, AccelerationLimitsHowFastItGetsGoing) {
    agent->SetSpeed(4);
    agent->SetAcceleration(2);
    ASSERT_TRUE(agent->SetDestination({0, 0, 30}));
    engine.RunFor(1);
    EXPECT_NEAR(glm::length(agent->velocity()), 2, 0.1f) << "2 m/s² for a second";
    // Top speed is reached after 2 s. By 3 s the agent has covered about 8 of the 60 m, so neither
    // braking nor arrival disturbs the reading.
    engine.RunFor(2);
    EXPECT_NEAR(glm::length(agent->velocity()), 4, 0.1f);
}

TEST_F(Agent, BrakesWithinItsStoppingDistance) {
    agent->SetStoppingDistance(3);
    ASSERT_TRUE(agent->SetDestination({0, 0, 0}));
    ASSERT_TRUE(WalkUntilArrived(*agent));
    // The upper bound is the one WalkUntilArrived waits for, 3 + 0.05; the lower one fails if the
    // agent ran on towards the end of its path.
    EXPECT_LE(agent->remainingDistance(), 3.05f);
    EXPECT_GT(agent->remainingDistance(), 1.5f) << "it stopped short of the end";
    EXPECT_TRUE(agent->hasPath());
}

TEST_F(Agent, TheStoppedFlagHoldsItOnItsPath) {
    ASSERT_TRUE(agent->SetDestination({0, 0, 0}));
    engine.RunFor(2);
    agent->SetIsStopped(true);
    // Time to slow down, so that the position is taken only once the agent should be at rest.
    engine.RunFor(2);
    const Vec3 held = Position();
    engine.RunFor(1);
    EXPECT_LT(glm::length(Position() - held), 1e-3f);
    EXPECT_TRUE(agent->hasPath());
    agent->SetIsStopped(false);
    ASSERT_TRUE(WalkUntilArrived(*agent));
    EXPECT_LT(glm::length(Position() - Vec3(0, 0, 0)), 0.05f);
}

TEST_F(Agent, APathResetStopsItAtOnceWhereItStands) {
    ASSERT_TRUE(agent->SetDestination({0, 0, 20}));
    engine.RunFor(3);
    // It must be moving fast here, or standing still after the reset would prove nothing.
    ASSERT_GT(glm::length(agent->velocity()), 3);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0);
    // Read before the next frame, so that even one frame of coasting shows: at 3 m/s, 0.02 s would
    // carry it 0.06 m, far over the tolerance.
    const Vec3 at = Position();
    Steps(1);
    EXPECT_LT(glm::length(Position() - at), 1e-3f);
    engine.RunFor(1);
    EXPECT_LT(glm::length(Position() - at), 1e-3f);
}

// The destination and reset rules: each only while the agent is enabled on an active object.
TEST_F(Agent, DestinationsAndResetsNeedAnEnabledAgent) {
    struct Case {
        const char* name;
        void (*off)(NavMeshAgent&);
        void (*on)(NavMeshAgent&);
    };
    const Case cases[] = {
        {"agent disabled", [](NavMeshAgent& a) { a.SetEnabled(false); }, [](NavMeshAgent& a) { a.SetEnabled(true); }},
        {"object inactive", [](NavMeshAgent& a) { a.gameObject().SetActive(false); },
         [](NavMeshAgent& a) { a.gameObject().SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before this one leaves the agent at the origin, so it is put back and its path
        // dropped.
        agent->transform().SetPosition({0, 0, -30});
        agent->ResetPath();
        Steps(1);

        c.off(*agent);
        EXPECT_FALSE(agent->SetDestination({0, 0, 0})) << "refused";
        EXPECT_FALSE(agent->hasPath());
        engine.RunFor(1);
        EXPECT_NEAR(Position().z, -30, 1e-3f) << "a switched-off agent does not move";
        c.on(*agent);
        engine.RunFor(1);
        EXPECT_NEAR(Position().z, -30, 1e-3f) << "nothing was remembered";

        // The other direction: a path set while the agent is on has to survive a reset made while
        // it is off.
        ASSERT_TRUE(agent->SetDestination({0, 0, 0}));
        c.off(*agent);
        agent->ResetPath();
        c.on(*agent);
        EXPECT_TRUE(agent->hasPath()) << "the reset while off did nothing";
        ASSERT_TRUE(WalkUntilArrived(*agent));
        EXPECT_LT(glm::length(Position()), 0.05f);
    }
}

TEST_F(Agent, TurnsTowardItsVelocityAtItsAngularSpeed) {
    agent->SetAngularSpeed(90);
    ASSERT_TRUE(agent->SetDestination({-20, 0, -30}));  // straight along -x; it faces +z
    // From +z to -x is a turn of 90 degrees, which takes 1 s: half is done at 0.5 s, all of it by
    // 1.5 s.
    engine.RunFor(0.5f);
    float degrees;
    Vec3 axis;
    ToAngleAxis(agent->transform().rotation(), degrees, axis);
    EXPECT_NEAR(degrees, 45, 3) << "90 degrees/s for half a second";
    engine.RunFor(1);
    EXPECT_NEAR(glm::dot(agent->transform().forward(), Vec3(-1, 0, 0)), 1, 1e-3f);

    agent->SetUpdateRotation(false);
    const Quat held = agent->transform().rotation();
    // The new goal lies in another direction, so an agent that still turned would leave the held
    // rotation.
    ASSERT_TRUE(agent->SetDestination({-20, 0, 0}));
    engine.RunFor(3);
    // A quaternion and its negative are the same rotation, hence the absolute value; a dot product
    // close to 1 means no turn.
    EXPECT_GT(std::abs(glm::dot(agent->transform().rotation(), held)), 1 - 1e-6f);
}

// Off the mesh: within the scene's search distance it heads for the nearest point of the
// mesh; farther away there is no destination, and the path it had is kept.
TEST_F(Agent, ADestinationOffTheMesh) {
    ASSERT_TRUE(agent->SetDestination({23, 0, -30})) << "3 m beside the ground's edge";
    EXPECT_NEAR(agent->destination().x, 20, 0.3f);
    // Waits for standstill and not for arrival, since the agent may come to rest up to its radius
    // short of the destination.
    ASSERT_TRUE(WalkUntilStill(*agent));
    EXPECT_NEAR(Position().x, 20, nav().settings().agentRadius + 0.05f) << "at the edge, as near as its body goes";

    ASSERT_TRUE(agent->SetDestination({0, 0, 0}));
    // The first point is 150 m past the ground's end at z 50, the second 30 m above it. Each
    // refusal must leave the earlier destination, the origin, in place.
    EXPECT_FALSE(agent->SetDestination({0, 0, 200}));
    EXPECT_FALSE(agent->SetDestination({0, 30, 0}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_LT(glm::length(agent->destination()), 0.01f);
    ASSERT_TRUE(WalkUntilArrived(*agent));
    EXPECT_LT(glm::length(Position()), 0.05f);
}

TEST_F(Agent, AnUnreachableDestinationLeadsToTheNearestReachablePoint) {
    // The old ground goes at once, and the wall is added before the next frame, so the new surface
    // is built with the wall already standing on it.
    scene().DestroyImmediate(chunk);
    chunk = &Chunk("split", {0, 0, 0}, {40, 100});
    Box("wall", {0, 1, 0}, {40, 2, 1}, &chunk->transform());  // splits the ground in two
    Steps(1);
    ASSERT_TRUE(agent->SetDestination({5, 0, 20}));
    ASSERT_TRUE(WalkUntilStill(*agent));
    // The wall's near face is at z -0.5. Coming from z -30, the agent must end before that face
    // but within three radii of it.
    EXPECT_GT(Position().z, -0.5f - nav().settings().agentRadius * 3) << "by the wall";
    EXPECT_LT(Position().z, -0.5f) << "on its near side";
    EXPECT_TRUE(agent->hasPath());
}

TEST_F(Agent, ALocationRemovedUnderAWalkingAgent) {
    ASSERT_TRUE(agent->SetDestination({0, 0, 30}));
    engine.RunFor(2);
    scene().Destroy(chunk);
    Steps(2);  // removed at the end of the first
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath()) << "its path went with its ground";
    const Vec3 at = Position();
    engine.RunFor(1);
    // Compared exactly, without a tolerance: an agent without ground must not drift at all.
    EXPECT_EQ(Position(), at) << "it stands where it was";
    EXPECT_FALSE(agent->SetDestination({0, 0, 30}));

    // The default size, 20 by 100 m, covers both the place where the agent stands, near x 0, and
    // the goal at z 30.
    Chunk("new ground", {0, 0, 0});
    Steps(1);
    EXPECT_TRUE(agent->isOnNavMesh()) << "back on the mesh once there is mesh under it";
    EXPECT_TRUE(agent->SetDestination({0, 0, 30}));
    EXPECT_TRUE(WalkUntilArrived(*agent));
}

TEST_F(Agent, AnAgentMovedFromOutsideIsPlacedWhereItNowStands) {
    ASSERT_TRUE(agent->SetDestination({0, 0, 30}));
    engine.RunFor(1);
    // The destination is not set again after this jump, so reaching z 30 shows that the agent
    // still heads for it from the new place.
    agent->transform().SetPosition({10, 0, 0});
    Steps(1);
    EXPECT_LT(glm::length(Position() - Vec3(10, 0, 0)), 0.1f);
    ASSERT_TRUE(WalkUntilArrived(*agent));
    EXPECT_LT(glm::length(Position() - Vec3(0, 0, 30)), 0.05f);
}

TEST_F(Agent, SettingsRefuseNegativeAndEndlessValues) {
    // NaN compares false with everything, so a plain check for values below 0 would let it
    // through, and infinity as well.
    for (float bad : {-1.0f, NAN, INFINITY}) {
        EXPECT_THROW(agent->SetSpeed(bad), std::invalid_argument);
        EXPECT_THROW(agent->SetAngularSpeed(bad), std::invalid_argument);
        EXPECT_THROW(agent->SetAcceleration(bad), std::invalid_argument);
        EXPECT_THROW(agent->SetStoppingDistance(bad), std::invalid_argument);
    }
    // Nothing in this test set another speed before the loop; a setter that stored the value
    // before throwing would fail here.
    EXPECT_EQ(agent->speed(), 3.5f) << "kept";
}

}  // namespace
}  // namespace navtest
