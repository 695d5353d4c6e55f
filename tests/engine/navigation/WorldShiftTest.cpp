/*
 * Moves two adjoining chunks of ground by the same offset and checks that the navigation mesh
 * follows without a single tile being built, while agents on the ground keep their place and their
 * path. Tile and build counts are taken once both chunks are built and serve as the baseline.
 * After each move one frame runs before the result is read. Places are compared in a chunk's local
 * space wherever the world coordinates change with the shift. The last test is the opposite case,
 * a chunk that moves alone.
 */
#include <gtest/gtest.h>

#include "NavTestScene.h"
#include "engine/core/Scene.h"

namespace navtest {
namespace {

// The floating origin: every chunk (and whatever lies under one) moves back by one
// chunk length within a frame, by setting transforms, with the units on it switched
// off during the move.
class WorldShift : public ::testing::Test, public NavTestScene {
protected:
    void SetUp() override {
        first = &Chunk("first", {0, 0, 0});
        second = &Chunk("second", {0, 0, 100});
        // Both chunks must be built before the counts are read, or their first build would look
        // like the work of a shift.
        Steps(1);
        tilesBefore = nav().tileCount();
        buildsBefore = nav().tileBuilds();
    }

    // No frame runs between the three loops, so the next frame finds both chunks moved and the
    // units on again. Called without units, it moves the ground under agents that stay switched
    // on.
    void ShiftBack(std::initializer_list<GameObject*> switchedOff = {}) {
        for (GameObject* g : switchedOff) g->SetActive(false);
        for (GameObject* chunk : {first, second}) chunk->transform().Translate({0, 0, -kLength}, Space::World);
        for (GameObject* g : switchedOff) g->SetActive(true);
    }

    // A shift leaves local coordinates alone: z 20 in the first chunk is world z 20 before it and
    // -80 after it.
    static Vec3 LocalIn(const GameObject& chunk, Vec3 world) { return chunk.transform().InverseTransformPoint(world); }

    static constexpr float kLength = 100;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    int tilesBefore = 0;
    long buildsBefore = 0;
};

TEST_F(WorldShift, TheMeshMovesAlongWithoutARebuild) {
    std::vector<Vec3> before, after;
    // The same stretch of the second chunk is asked for twice, as z 80 to 140 here and as -20 to
    // 40 after the shift.
    ASSERT_EQ(nav().CalculatePath({0, 0, 80}, {2, 0, 140}, before), NavPathStatus::Complete);
    ShiftBack();
    Steps(1);
    EXPECT_EQ(nav().tileBuilds(), buildsBefore) << "nothing is built for a shift";
    EXPECT_EQ(nav().tileCount(), tilesBefore);
    EXPECT_EQ(nav().origin(), Vec3(0, 0, -kLength));
    ASSERT_EQ(nav().CalculatePath({0, 0, -20}, {2, 0, 40}, after), NavPathStatus::Complete);
    ASSERT_EQ(before.size(), after.size());
    // Each corner must have moved by -100 in z; for the start that is 80 - (-20) - 100 = 0.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(glm::length(before[i] - after[i] - Vec3(0, 0, kLength)), 0, 1e-4f);
    Vec3 p;
    EXPECT_FALSE(nav().SamplePosition({0, 0, 170}, 0.5f, p)) << "nothing left at the old place";
}

// A unit under the chunk, walking from the first chunk into the second when the world shifts.
TEST_F(WorldShift, AnAgentWalksOnToTheSameSpotAcrossTheShift) {
    NavMeshAgent& agent = Agent("unit", {0, 0, 20}, &first->transform());
    Steps(1);
    ASSERT_TRUE(agent.SetDestination({4, 0, 110}));
    // The world destination has to move with the ground, so the goal is remembered relative to the
    // second chunk, where z 110 is local z 10.
    const Vec3 goalInSecond = LocalIn(*second, agent.destination());
    // At the default 3.5 m/s this is at most 35 of some 90 m, so the shift catches the agent in
    // mid-walk.
    engine.RunFor(10);
    const Vec3 beforeInFirst = LocalIn(*first, agent.transform().position());
    ASSERT_GT(beforeInFirst.z, 30) << "it is on its way";

    ShiftBack();
    Steps(1);
    const Vec3 afterInFirst = LocalIn(*first, agent.transform().position());
    // One frame of 0.02 s at 3.5 m/s is 0.07 m, plus a millimetre for rounding.
    EXPECT_LT(glm::length(afterInFirst - beforeInFirst), 3.5f * 0.02f + 1e-3f) << "one frame's walk at most";
    EXPECT_NEAR(glm::length(LocalIn(*second, agent.destination()) - goalInSecond), 0, 1e-3f);

    ASSERT_TRUE(WalkUntilArrived(agent));
    EXPECT_LT(glm::length(LocalIn(*second, agent.transform().position()) - goalInSecond), 0.05f);
    EXPECT_EQ(nav().tileBuilds(), buildsBefore);
}

// The units are switched off for the shift and on again in the same frame.
TEST_F(WorldShift, AUnitSwitchedOffDuringTheShiftComesBackWhereItWas) {
    NavMeshAgent& agent = Agent("unit", {0, 0, 20}, &first->transform());
    Steps(1);
    ASSERT_TRUE(agent.SetDestination({-4, 0, 60}));
    const Vec3 goal = LocalIn(*first, agent.destination());
    engine.RunFor(4);
    const Vec3 before = LocalIn(*first, agent.transform().position());

    // While off, the unit is still carried along as a child of the first chunk; its path has to
    // survive both the switching and the move.
    ShiftBack({&agent.gameObject()});
    Steps(1);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.hasPath()) << "it goes on to its destination";
    EXPECT_LT(glm::length(LocalIn(*first, agent.transform().position()) - before), 3.5f * 0.02f + 1e-3f);

    ASSERT_TRUE(WalkUntilArrived(agent));
    EXPECT_LT(glm::length(LocalIn(*first, agent.transform().position()) - goal), 0.05f);
}

// Nothing moves it: it stays where it is in the world, now over another part of the mesh.
TEST_F(WorldShift, AnAgentOutsideTheChunksStaysPut) {
    // Without a parent, the agent is not carried along. Its spot belongs to the first chunk before
    // the shift and to the second after it, which then spans z -50 to 50.
    NavMeshAgent& agent = Agent("loose", {3, 0, 40});
    Steps(1);
    ASSERT_TRUE(agent.isOnNavMesh());
    ShiftBack();
    Steps(1);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(glm::length(agent.transform().position() - Vec3(3, 0, 40)), 0, 0.01f);
    EXPECT_TRUE(agent.SetDestination({3, 0, -20}));
    EXPECT_TRUE(WalkUntilArrived(agent));
}

TEST_F(WorldShift, ASurfaceMovedOnItsOwnIsRebuiltWhereItNowIs) {
    // Read before the move, as the number of builds to expect: one for each tile of this surface,
    // none for the other's.
    const int secondTiles = second->GetComponent<NavMeshSurface>()->tileCount();
    // Only one of the two surfaces moves, so they share no offset and the origin must stay. The
    // second chunk now spans z 150 to 250.
    second->transform().Translate({0, 0, 100}, Space::World);
    Steps(1);
    EXPECT_EQ(nav().origin(), Vec3(0)) << "the world did not shift";
    EXPECT_EQ(nav().tileBuilds(), buildsBefore + secondTiles);
    Vec3 p;
    EXPECT_TRUE(nav().SamplePosition({0, 0, 200}, 0.5f, p));
    // The old centre of the second chunk is now 50 m from the nearest ground on either side.
    EXPECT_FALSE(nav().SamplePosition({0, 0, 100}, 0.5f, p));
    EXPECT_TRUE(nav().SamplePosition({0, 0, 0}, 0.5f, p));
}

}  // namespace
}  // namespace navtest
