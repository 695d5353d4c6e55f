#include <gtest/gtest.h>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Owner : public Component {
    ENGINE_TYPE(Owner)
public:
    int calls = 0;
    void Ping() { ++calls; }
};

}  // namespace

ENGINE_DEFINE_TYPE(Owner, Component) { t.Operation("Ping", &Owner::Ping); }

namespace {

Routine After(float seconds, int& counter) {
    co_await WaitForSeconds{seconds};
    ++counter;
}

Routine EveryFrame(std::vector<int>& frames) {
    for (int i = 0; i < 3; ++i) {
        co_await WaitForFrames{1};
        frames.push_back(Time::frameCount());
    }
}

class Routines : public ::testing::Test {
protected:
    void SetUp() override { engine.SetFrameDelta(0.1f); }
    Engine engine;
    Owner& owner = engine.scene().CreateGameObject("Owner").AddComponent<Owner>();
};

TEST_F(Routines, WaitsGameTimeAndNeverRunsInsideTheCall) {
    int n = 0;
    owner.StartRoutine(After(0, n));
    EXPECT_EQ(n, 0);
    engine.Step();
    EXPECT_EQ(n, 1);

    owner.StartRoutine(After(0.5f, n));
    engine.RunFrames(4);
    EXPECT_EQ(n, 1);
    engine.RunFrames(2);
    EXPECT_EQ(n, 2);
}

TEST_F(Routines, TimeScaleZeroFreezesThemAndTheRestRunsAfter) {
    int n = 0;
    owner.StartRoutine(After(0.5f, n));
    engine.RunFrames(3);  // 0.3 s
    Time::SetTimeScale(0);
    engine.RunFrames(50);
    EXPECT_EQ(n, 0);
    Time::SetTimeScale(1);
    engine.RunFrames(1);
    EXPECT_EQ(n, 0);
    engine.RunFrames(2);
    EXPECT_EQ(n, 1);
}

TEST_F(Routines, DisabledOwnerKeepsThemDeactivatedOrDestroyedOwnerEndsThem) {
    int n = 0;
    owner.StartRoutine(After(0.3f, n));
    owner.SetEnabled(false);
    engine.RunFrames(1);
    owner.SetEnabled(true);
    engine.RunFrames(3);
    EXPECT_EQ(n, 1);

    owner.StartRoutine(After(0.3f, n));
    owner.gameObject().SetActive(false);
    owner.gameObject().SetActive(true);
    engine.RunFrames(10);
    EXPECT_EQ(n, 1);

    owner.StartRoutine(After(0.3f, n));
    engine.scene().Destroy(&owner);
    engine.RunFrames(10);
    EXPECT_EQ(n, 1);
}

TEST_F(Routines, FrameWaitsResumeOncePerFrame) {
    std::vector<int> frames;
    engine.Step();
    owner.StartRoutine(EveryFrame(frames));
    engine.RunFrames(5);
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4}));
}

TEST_F(Routines, TwoCallsRunTwiceAndStopEndsOne) {
    int n = 0;
    owner.StartRoutine(After(0.2f, n));
    RoutineId second = owner.StartRoutine(After(0.2f, n));
    owner.StopRoutine(second);
    owner.StartRoutine(After(0.2f, n));
    engine.RunFrames(3);
    EXPECT_EQ(n, 2);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    Log::SetEchoToStderr(false);
    LogCapture log;
    int n = 0;
    owner.gameObject().SetActive(false);
    EXPECT_FALSE(owner.StartRoutine(After(0, n)));
    EXPECT_TRUE(log.Contains("Owner (Owner): a routine cannot start while its object is inactive"));
    Log::SetEchoToStderr(true);
}

TEST_F(Routines, DelayedCallByNameRunsOnceOnGameTime) {
    owner.Invoke("Ping", 0.3f);
    engine.RunFrames(2);
    EXPECT_EQ(owner.calls, 0);
    Time::SetTimeScale(0);
    engine.RunFrames(10);
    EXPECT_EQ(owner.calls, 0);
    Time::SetTimeScale(1);
    engine.RunFrames(2);
    EXPECT_EQ(owner.calls, 1);
    engine.RunFrames(10);
    EXPECT_EQ(owner.calls, 1);
}

TEST_F(Routines, DelayedCallGoesOnWhileInactiveAndEndsWithTheOwner) {
    owner.Invoke("Ping", 0.1f);
    owner.gameObject().SetActive(false);
    engine.RunFrames(2);
    EXPECT_EQ(owner.calls, 1);
    owner.Invoke("Ping", 0.3f);
    engine.scene().Destroy(&owner);
    engine.RunFrames(5);
    EXPECT_EQ(owner.calls, 1);
}

TEST_F(Routines, DelayedCallOfAnUnknownOperationIsAnError) {
    Log::SetEchoToStderr(false);
    LogCapture log;
    owner.Invoke("Nope", 0);
    engine.Step();
    EXPECT_TRUE(log.Contains("Owner (Owner): no operation \"Nope\" to invoke"));
    Log::SetEchoToStderr(true);
}

}  // namespace
