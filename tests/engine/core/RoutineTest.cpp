/*
 * Checks the timing and lifetime of coroutines and delayed calls that belong to a component. A
 * routine is started on an Owner, suspends at its waits and is resumed by the engine's frames, so
 * each test starts work, runs a number of frames and reads a counter. The frame length is fixed at
 * 0.1 s, which turns seconds into frame counts. Waits in seconds follow the scaled game time, and
 * what becomes of the owner decides whether the work goes on. Delayed calls share the scheduling
 * and the error reports of routines.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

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
        // Schedules the next call from inside the current one, so the scene must cope with its
        // pending calls changing while it runs one of them.
        Invoke("Repeat", 0.1f);
    }
};

}  // namespace

// Invoke looks an operation up by these names, so the strings given to it must match them exactly.
ENGINE_DEFINE_TYPE(Owner, Component) {
    t.Operation("Ping", &Owner::Ping);
    t.Operation("Repeat", &Owner::Repeat);
}

namespace {

// The counter is held by reference across the wait, so it must live longer than the routine. The
// tests pass locals and run the engine before those go out of scope.
Routine After(float seconds, int& counter) {
    co_await WaitForSeconds{seconds};
    ++counter;
}

Routine EveryFrame(std::vector<int>& frames) {
    for (int i = 0; i < 3; ++i) {
        co_await WaitForFrames{1};
        // Records the engine's frame number rather than a plain count, so a skipped frame or a
        // double resume shows in the list.
        frames.push_back(Time::frameCount());
    }
}

class Routines : public ::testing::Test {
protected:
    void SetUp() override { engine.SetFrameDelta(0.1f); }
    Engine engine;
    // Declared after the engine because members are built in that order, and the object is made in
    // the engine's scene.
    Owner& owner = engine.scene().CreateGameObject("Owner").AddComponent<Owner>();
};

TEST_F(Routines, WaitsGameTimeAndNeverRunsInsideTheCall) {
    int n = 0;
    owner.StartRoutine(After(0, n));
    // Even a wait of zero seconds does not finish inside StartRoutine; the count changes in the
    // next Step.
    EXPECT_EQ(n, 0);
    engine.Step();
    EXPECT_EQ(n, 1);

    owner.StartRoutine(After(0.5f, n));
    // Four frames make 0.4 s of the 0.5 s. The two further frames bring it to 0.6 s, a margin that
    // keeps float rounding from deciding the result.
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
    // Frames go on but game time does not, so the 0.3 s already waited neither grows nor is lost.
    engine.RunFrames(50);
    EXPECT_EQ(n, 0);
    Time::SetTimeScale(1);
    // Now 0.4 s of game time has passed, still short of 0.5 s; the next two frames go past it.
    engine.RunFrames(1);
    EXPECT_EQ(n, 0);
    engine.RunFrames(2);
    EXPECT_EQ(n, 1);
}

TEST_F(Routines, DisabledOwnerKeepsThemDeactivatedOrDestroyedOwnerEndsThem) {
    int n = 0;
    owner.StartRoutine(After(0.3f, n));
    // The frame spent disabled still counts towards the wait: one frame disabled and three enabled
    // cover the 0.3 s.
    owner.SetEnabled(false);
    engine.RunFrames(1);
    owner.SetEnabled(true);
    engine.RunFrames(3);
    EXPECT_EQ(n, 1);

    owner.StartRoutine(After(0.3f, n));
    // Switching the object off ends the routine for good; switching it on again before the next
    // frame does not bring it back.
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
    // One frame has passed when the routine starts, so its three waits of one frame end in frames
    // 2, 3 and 4. The last frames add nothing because the loop is over.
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
    // Moves the frame counter off zero first, so that adding INT_MAX to it would overflow an int.
    // A sum that wrapped to a negative number would look overdue and resume the routine at once.
    engine.RunFrames(3);
    owner.StartRoutine(Forever(resumed));
    engine.RunFrames(3);
    EXPECT_EQ(resumed, 0);
}

TEST_F(Routines, TwoCallsRunTwiceAndStopEndsOne) {
    int n = 0;
    owner.StartRoutine(After(0.2f, n));
    RoutineId second = owner.StartRoutine(After(0.2f, n));
    // Stops one of three identical routines by its id; the ones started before and after it still
    // finish, which gives 2.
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
    // The refused start returns an id that tests as false, and the reason goes to the log instead
    // of being thrown.
    EXPECT_FALSE(owner.StartRoutine(After(0, n)));
    EXPECT_TRUE(log.Contains("Owner (Owner): a routine cannot start while its object is inactive"));
    Log::SetEchoToStderr(true);
}

// Ends its owner from inside its own body, then would go on counting.
Routine EndsItsOwner(Owner& owner, int how, int& steps) {
    co_await WaitForFrames{1};
    ++steps;
    if (how == 0) owner.gameObject().SetActive(false);
    // Frees the owner while this body is still running, so from here on the routine may touch just
    // its own values and steps, which belongs to the test.
    if (how == 1) owner.scene().DestroyImmediate(&owner.gameObject());
    if (how == 2) owner.scene().Destroy(&owner);
    for (;;) {
        // Ending the owner does not cut the running body short; it runs on to this wait and is not
        // resumed from it, so steps stays at 1.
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
        // The body gets its owner both as the component it is started on and as an argument, since
        // a coroutine has no other access to it here.
        o.StartRoutine(EndsItsOwner(o, c.how, steps));
        engine.RunFrames(5);
        EXPECT_EQ(steps, 1);
    }
}

Routine Spawns(Owner& owner, int& done) {
    // Enough new routines that the scene's list grows while this one runs.
    for (int i = 0; i < 20; ++i) owner.StartRoutine(After(0.1f, done));
    // The wait comes after the new routines are started, so this one must still be resumed
    // properly after the list has grown.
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
    // Started first, so its exception comes up ahead of the other routine's work and would stop it
    // if it escaped the engine.
    owner.StartRoutine(Throws());
    owner.StartRoutine(Spawns(owner, done));
    engine.RunFrames(3);
    // Twenty started routines and the one that started them each add 1.
    EXPECT_EQ(done, 21);
    EXPECT_TRUE(log.Contains("Owner (Owner): exception in routine: boiler burst"));
    Log::SetEchoToStderr(true);
}

TEST_F(Routines, DelayedCallMayCallItselfAgain) {
    owner.Invoke("Repeat", 0.1f);
    engine.RunFrames(5);
    // One call falls due in each 0.1 s frame and schedules the next, so five frames give five
    // calls.
    EXPECT_EQ(owner.calls, 5);
}

TEST_F(Routines, DelayedCallByNameRunsOnceOnGameTime) {
    owner.Invoke("Ping", 0.3f);
    engine.RunFrames(2);
    EXPECT_EQ(owner.calls, 0);
    // 0.2 s of the 0.3 s has passed. The ten frozen frames add nothing, and two more at normal
    // speed carry it past its time.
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
    // Unlike a routine or a StartDelayedCall, a call made with Invoke survives the deactivation of
    // its object.
    owner.gameObject().SetActive(false);
    engine.RunFrames(2);
    EXPECT_EQ(owner.calls, 1);
    owner.Invoke("Ping", 0.3f);
    // The first call has already counted here, so the counter is cleared. It is static because
    // owner.calls can no longer be read once the owner is destroyed.
    Owner::pings = 0;
    engine.scene().Destroy(&owner);
    engine.RunFrames(5);
    EXPECT_EQ(Owner::pings, 0);
}

// A delayed call is the routine that waits and then calls, without its coroutine: whatever
// happens to its owner meanwhile, both end the same way.
TEST(DelayedCalls, EndAsTheRoutineThatWaitsAndCallsWould) {
    struct Case {
        const char* what;
        // Runs after the first frame, when both pieces of work are pending, and gets both ids so
        // that a case can stop them one by one.
        std::function<void(Owner&, RoutineId call, RoutineId routine)> meanwhile;
        int runs;  // of each
    };
    const std::vector<Case> cases = {
        {"untouched", [](Owner&, RoutineId, RoutineId) {}, 1},
        {"owner disabled", [](Owner& o, RoutineId, RoutineId) { o.SetEnabled(false); }, 1},
        {"object deactivated and activated again",
         [](Owner& o, RoutineId, RoutineId) {
             o.gameObject().SetActive(false);
             o.gameObject().SetActive(true);
         },
         0},
        {"owner destroyed", [](Owner& o, RoutineId, RoutineId) { o.scene().Destroy(&o); }, 0},
        {"stopped by id",
         [](Owner& o, RoutineId call, RoutineId routine) {
             o.StopRoutine(call);
             o.StopRoutine(routine);
         },
         0},
        {"all routines stopped", [](Owner& o, RoutineId, RoutineId) { o.StopAllRoutines(); }, 0},
        {"time stands still", [](Owner&, RoutineId, RoutineId) { Time::SetTimeScale(0); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has an engine of its own, so nothing pending or destroyed in one case reaches
        // the next.
        Engine engine;
        engine.SetFrameDelta(0.1f);
        Owner& owner = engine.scene().CreateGameObject("Owner").AddComponent<Owner>();
        int calls = 0, routines = 0;
        const RoutineId call = owner.StartDelayedCall([&calls] { ++calls; }, 0.3f);
        const RoutineId routine = owner.StartRoutine(After(0.3f, routines));
        EXPECT_TRUE(call);
        engine.RunFrames(1);
        c.meanwhile(owner, call, routine);
        engine.RunFrames(1);  // 0.2 s
        EXPECT_EQ(calls, 0);  // not before its time
        // Seven frames have run by now, 0.7 s in all, so work with a 0.3 s delay that has not run
        // has been ended or frozen.
        engine.RunFrames(5);
        EXPECT_EQ(calls, c.runs);
        EXPECT_EQ(routines, c.runs);
        // The time scale is set through Time and not through this engine, so the frozen case puts
        // it back for what follows.
        Time::SetTimeScale(1);
    }
}

TEST_F(Routines, DelayedCallsRunInTheirPlaceAmongRoutinesAndMayStartMore) {
    Log::SetEchoToStderr(false);
    LogCapture log;
    std::vector<std::string> order;
    // A plain function pointer, so the lambda captures nothing. Its arguments are kept in the
    // coroutine across the wait, while captures would be reached through a closure that may be
    // gone by then.
    Routine (*note)(std::vector<std::string>&, const char*) = [](std::vector<std::string>& out,
                                                                 const char* name) -> Routine {
        co_await WaitForSeconds{0.1f};
        out.push_back(name);
    };
    owner.StartRoutine(note(order, "first routine"));
    owner.StartDelayedCall(
        [&] {
            order.push_back("call");
            // Enough that the scene's list grows while the call runs; they wait their turn.
            for (int i = 0; i < 200; ++i) owner.StartDelayedCall([&order] { order.push_back("later"); }, 0);
            // Thrown after the new calls are queued: the error is logged, and both the second
            // routine and the 200 queued calls still run.
            throw std::runtime_error("valve stuck");
        },
        0.1f);
    owner.StartRoutine(note(order, "second routine"));
    engine.RunFrames(1);
    // The new calls have no delay, yet they are not run in the frame that started them.
    EXPECT_EQ(order, (std::vector<std::string>{"first routine", "call", "second routine"}));
    EXPECT_TRUE(log.Contains("Owner (Owner): exception in routine: valve stuck"));
    engine.RunFrames(1);
    // The three entries from the first frame and the 200 calls run in the second one.
    EXPECT_EQ(order.size(), 203u);

    owner.gameObject().SetActive(false);
    EXPECT_FALSE(owner.StartDelayedCall([] {}, 0));
    EXPECT_TRUE(log.Contains("Owner (Owner): a routine cannot start while its object is inactive"));
    Log::SetEchoToStderr(true);
}

TEST_F(Routines, DelayedCallOfAnUnknownOperationIsAnError) {
    Log::SetEchoToStderr(false);
    LogCapture log;
    // An unknown name does not throw here; the error appears in the log, naming the object, its
    // class and the operation.
    owner.Invoke("Nope", 0);
    engine.Step();
    EXPECT_TRUE(log.Contains("Owner (Owner): no operation \"Nope\" to invoke"));
    Log::SetEchoToStderr(true);
}

}  // namespace
