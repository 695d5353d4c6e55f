/*
 * Sends agents across each other's way and measures how near any two of them come. Distances run
 * from centre to centre, so two bodies touch at twice the agent radius, and the bounds are
 * fractions of that. The measuring helper runs the frames itself, so destinations have to be set
 * before it is called, and end positions are read after it returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "NavTestScene.h"

namespace navtest {
namespace {

class Crowd : public ::testing::Test, public NavTestScene {
protected:
    // The least distance between any two agents, from now on while frames run.
    float ClosestApproach(const std::vector<NavMeshAgent*>& agents, float seconds) {
        // Larger than any distance in these scenes, so the first pair replaces it. With fewer than
        // two agents, or less than one whole frame, it is returned unchanged.
        float closest = 1e9f;
        for (int frame = 0; frame < static_cast<int>(seconds / engine.frameDelta()); ++frame) {
            Steps(1);
            // Visits each pair once per frame: 8 agents make 28 pairs, 30 make 435.
            for (size_t i = 0; i < agents.size(); ++i)
                for (size_t j = i + 1; j < agents.size(); ++j)
                    closest = std::min(closest, glm::length(agents[i]->transform().position() -
                                                            agents[j]->transform().position()));
        }
        return closest;
    }
};

TEST_F(Crowd, TwoAgentsMeetingHeadOnPassEachOther) {
    // Both agents walk along x 0 and so meet head-on; the width of 4 m leaves them room to step
    // aside.
    Chunk("corridor", {0, 0, 0}, {4, 40});
    NavMeshAgent& north = Agent("north", {0, 0, -10});
    NavMeshAgent& south = Agent("south", {0, 0, 10});
    Steps(1);
    ASSERT_TRUE(north.SetDestination({0, 0, 10}));
    ASSERT_TRUE(south.SetDestination({0, 0, -10}));
    const float r = nav().settings().agentRadius;
    EXPECT_GT(ClosestApproach({&north, &south}, 15), 2 * r * 0.9f) << "they step aside instead of passing through";
    EXPECT_LT(glm::length(north.transform().position() - Vec3(0, 0, 10)), 0.6f);
    EXPECT_LT(glm::length(south.transform().position() - Vec3(0, 0, -10)), 0.6f);
}

// Eight agents on a circle, each bound for the opposite point: they all cross the centre.
TEST_F(Crowd, ARingOfAgentsCrossesWithoutOverlapping) {
    Chunk("square", {0, 0, 0}, {40, 40});
    std::vector<NavMeshAgent*> agents;
    std::vector<Vec3> goals;
    // Steps of 45 degrees on a circle of radius 8: i = 2 stands at about (0, 0, 8) and is bound
    // for (0, 0, -8).
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 8;
        const Vec3 at(8 * std::cos(a), 0, 8 * std::sin(a));
        agents.push_back(&Agent("agent " + std::to_string(i), at));
        goals.push_back(-at);
    }
    Steps(1);
    for (size_t i = 0; i < agents.size(); ++i) ASSERT_TRUE(agents[i]->SetDestination(goals[i]));
    const float r = nav().settings().agentRadius;
    // Looser than for two agents, at 75 instead of 90 percent of the touching distance.
    EXPECT_GT(ClosestApproach(agents, 20), 2 * r * 0.75f);
    for (size_t i = 0; i < agents.size(); ++i)
        EXPECT_LT(glm::length(agents[i]->transform().position() - goals[i]), 1.0f) << agents[i]->name();
}

// Many agents after one target that keeps moving: they follow it, and none stands on another.
TEST_F(Crowd, ACrowdChasesAMovingTarget) {
    Chunk("field", {0, 0, 0}, {60, 60});
    std::vector<NavMeshAgent*> agents;
    // Five rows of six, 3 m apart, from x -7.5 to 7.5 and z -25 to -13. For example, i = 8 is
    // column 2 of row 1, at x -1.5, z -22.
    for (int i = 0; i < 30; ++i)
        agents.push_back(&Agent("chaser", {static_cast<float>(i % 6) * 3 - 7.5f, 0, static_cast<float>(i / 6) * 3 - 25}));
    Steps(1);
    Vec3 target(0, 0, 0);
    for (int frame = 0; frame < 600; ++frame) {
        // The angle grows from 0 to 1.198, so x runs one way from 0 to about 14, at no more than
        // 0.03 m a frame.
        target = Vec3(15 * std::sin(static_cast<float>(frame) * 0.002f), 0, 10);
        // Each chaser gets its destination anew every frame, so it has to make headway although no
        // request stands for longer than that.
        for (NavMeshAgent* a : agents) ASSERT_TRUE(a->SetDestination(target));
        Steps(1);
    }
    float nearest = 1e9f, farthest = 0;
    for (NavMeshAgent* a : agents) {
        const float d = glm::length(a->transform().position() - target);
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
    EXPECT_LT(nearest, 1.5f);
    EXPECT_LT(farthest, 12) << "the whole crowd follows (they started 15 to 37 m away)";
    const float r = nav().settings().agentRadius;
    // Measured after the chase, with the last target still set; one radius is half the touching
    // distance.
    EXPECT_GT(ClosestApproach(agents, 0.1f), r) << "no agent stands in another";
}

}  // namespace
}  // namespace navtest
