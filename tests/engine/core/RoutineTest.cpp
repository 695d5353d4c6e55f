#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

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
    static inline int pings = 0;  // outlives the owner
    void Ping() {
        ++calls;
        ++pings;
    }
    // Calls itself again, every 0.1 s.
    void Repeat() {
        ++calls;
        Invoke("Repeat", 0.1f);
    }
};

}  // namespace

ENGINE_DEFINE_TYPE(Owner, Component) {
    t.Operation("Ping", &Owner::Ping);
    t.Operation("Repeat", &Owner::Repeat);
}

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

Routine Forever(int& resumed) {
    co_await WaitForFrames{INT_MAX};
    ++resumed;
}

TEST_F(Routines, FrameWaitLongerThanTheCounterWaitsForEver) {
    int resumed = 0;
    engine.RunFrames(3);
    owner.StartRoutine(Forever(resumed));
    engine.RunFrames(3);
    EXPECT_EQ(resumed, 0);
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

// Ends its owner from inside its own body, then would go on counting.
Routine EndsItsOwner(Owner& owner, int how, int& steps) {
    co_await WaitForFrames{1};
    ++steps;
    if (how == 0) owner.gameObject().SetActive(false);
    if (how == 1) owner.scene().DestroyImmediate(&owner.gameObject());
    if (how == 2) owner.scene().Destroy(&owner);
    for (;;) {
        co_await WaitForFrames{1};
        ++steps;
    }
}

TEST_F(Routines, OwnerEndedFromInsideTheRoutineStopsItAtItsNextWait) {
    struct Case {
        const char* what;
        int how;
    } cases[] = {{"deactivated", 0}, {"destroyed at once", 1}, {"destroyed at the end of the frame", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Owner& o = engine.scene().CreateGameObject(c.what).AddComponent<Owner>();
        int steps = 0;
        o.StartRoutine(EndsItsOwner(o, c.how, steps));
        engine.RunFrames(5);
        EXPECT_EQ(steps, 1);
    }
}

Routine Spawns(Owner& owner, int& done) {
    // Enough new routines that the scene's list grows while this one runs.
    for (int i = 0; i < 20; ++i) owner.StartRoutine(After(0.1f, done));
    co_await WaitForSeconds{0.1f};
    ++done;
}

Routine Throws() {
    co_await WaitForFrames{1};
    throw std::runtime_error("boiler burst");
}

TEST_F(Routines, RoutinesStartedOrFailingInsideAnotherLeaveTheRestRunning) {
    Log::SetEchoToStderr(false);
    LogCapture log;
    int done = 0;
    owner.StartRoutine(Throws());
    owner.StartRoutine(Spawns(owner, done));
    engine.RunFrames(3);
    EXPECT_EQ(done, 21);
    EXPECT_TRUE(log.Contains("Owner (Owner): exception in routine: boiler burst"));
    Log::SetEchoToStderr(true);
}

TEST_F(Routines, DelayedCallMayCallItselfAgain) {
    owner.Invoke("Repeat", 0.1f);
    engine.RunFrames(5);
    EXPECT_EQ(owner.calls, 5);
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
    Owner::pings = 0;
    engine.scene().Destroy(&owner);
    engine.RunFrames(5);
    EXPECT_EQ(Owner::pings, 0);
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
