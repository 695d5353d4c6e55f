/*
 * Runs a coroutine that waits three frames and logs the frame count before and after, to check
 * when it resumes and that a scene change drops it.
 */
#include <gtest/gtest.h>

#include "engine/core/Async.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

AsyncTask ThreeFrames(std::vector<int>& log) {
    log.push_back(Time::frameCount());
    co_await NextFrames{3};
    log.push_back(Time::frameCount());
}

TEST(Async, RunsAtOnceThenResumesInTheThirdFollowingFrameEvenAtTimeScaleZero) {
    Engine engine;
    engine.Step();
    std::vector<int> log;
    Time::SetTimeScale(0);
    Async::Run(ThreeFrames(log));
    EXPECT_EQ(log, (std::vector<int>{1}));
    engine.RunFrames(2);
    EXPECT_EQ(log.size(), 1u);
    engine.Step();
    // Started in frame 1, it resumes in 1 + 3 = 4; the wait counts frames, not scaled time.
    EXPECT_EQ(log, (std::vector<int>{1, 4}));
    EXPECT_EQ(engine.Service<Async>().pending(), 0u);
}

TEST(Async, WaitingOperationsGoWithTheScene) {
    Engine engine;
    engine.RegisterScene("S", [](Scene&) {});
    std::vector<int> log;
    Async::Run(ThreeFrames(log));
    engine.LoadScene("S");
    engine.RunFrames(5);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
