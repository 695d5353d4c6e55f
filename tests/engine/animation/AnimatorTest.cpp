#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <limits>

#include "AnimatorFixture.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/Declare.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;
using animtest::AnimatorFixture;
using Calls = std::vector<std::string>;

namespace {

TEST_F(AnimatorFixture, EntersTheDefaultStateOnItsFirstFrameThenUpdatesAndTransitions) {
    Animator& a = MakeAnimator();
    EXPECT_TRUE(a.IsInState("Idle"));  // before any frame: the default state at time 0
    engine.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"enter Idle"}));
    engine.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"update Idle"}));
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.125f);

    a.SetBool("Go", true);
    engine.Step();
    // The frame of a transition calls exit and enter, and no update.
    EXPECT_EQ(TakeCalls(), (Calls{"exit Idle", "enter Walk"}));
    const StateInfo walk = a.GetCurrentStateInfo();
    EXPECT_EQ(walk.name, "Walk");
    EXPECT_FLOAT_EQ(walk.normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(walk.length, 0.5f);
    EXPECT_TRUE(walk.loop);
    engine.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"update Walk"}));

    a.SetBool("Go", false);
    engine.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"exit Walk", "enter Idle"}));
}

TEST_F(AnimatorFixture, TakesTheFirstTransitionThatHoldsAndAtMostOneAFrame) {
    Animator& a = MakeAnimator();
    engine.Step();
    // Both of Idle's transitions hold: the first listed wins; Walk's way back does not
    // follow in the same frame although "Go" is set again at once.
    a.SetBool("Go", true);
    a.SetTrigger("Jump");
    engine.Step();
    EXPECT_TRUE(a.IsInState("Walk"));
    EXPECT_TRUE(a.GetTrigger("Jump"));  // not used: its transition was not taken
}

TEST_F(AnimatorFixture, TriggersStaySetUntilATransitionUsesThemOrTheyAreReset) {
    Animator& a = MakeAnimator();
    a.SetBool("Go", true);
    engine.RunFrames(2);
    ASSERT_TRUE(a.IsInState("Walk"));

    a.SetTrigger("Jump");  // Walk has no use for it
    engine.RunFrames(3);
    EXPECT_TRUE(a.GetTrigger("Jump"));
    a.SetBool("Go", false);
    engine.Step();
    ASSERT_TRUE(a.IsInState("Idle"));
    engine.Step();
    EXPECT_TRUE(a.IsInState("Leap"));
    EXPECT_FALSE(a.GetTrigger("Jump"));  // used up by the transition

    // Reset before it was used: Idle stays.
    engine.RunFrames(5);
    ASSERT_TRUE(a.IsInState("Idle"));
    a.SetBool("Go", true);
    engine.Step();
    a.SetTrigger("Jump");
    a.ResetTrigger("Jump");
    a.SetBool("Go", false);
    engine.RunFrames(3);
    EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorFixture, ExitTimeLeavesAStateWhenItsClipHasPlayed) {
    Animator& a = MakeAnimator();
    engine.Step();
    a.SetTrigger("Jump");
    engine.Step();
    TakeCalls();
    // Leap lasts 0.5 s: four frames of 0.125 s after the one that entered it.
    engine.RunFrames(3);
    EXPECT_TRUE(a.IsInState("Leap"));
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.75f);
    engine.Step();
    EXPECT_TRUE(a.IsInState("Idle"));
    EXPECT_EQ(TakeCalls(), (Calls{"event Lift@0.375", "update Leap", "update Leap", "event Land@0.625", "update Leap",
                                  "exit Leap", "enter Idle"}));
}

TEST_F(AnimatorFixture, AnyStateTransitionsComeFirstAndDoNotReEnterTheirTarget) {
    Animator& a = MakeAnimator();
    a.SetBool("Go", true);
    engine.RunFrames(3);
    a.SetTrigger("Die");
    a.SetBool("Go", false);  // Walk's own way out holds too
    engine.Step();
    EXPECT_TRUE(a.IsInState("Dead"));
    EXPECT_FALSE(a.GetTrigger("Die"));

    a.SetTrigger("Die");
    engine.RunFrames(4);
    EXPECT_TRUE(a.IsInState("Dead"));
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 4 * 0.125f / 2);  // never restarted
}

TEST_F(AnimatorFixture, ClipEventsFireOnceAtTheirTimesOnEveryLoop) {
    Animator& a = MakeAnimator();
    a.SetBool("Go", true);
    engine.RunFrames(2);  // Walk entered at 0.25 s
    TakeCalls();
    engine.RunFrames(16);  // 2 s: four loops of 0.5 s, "Step" 0.25 s into each
    Calls events;
    for (const std::string& c : TakeCalls())
        if (c.rfind("event", 0) == 0) events.push_back(c);
    EXPECT_EQ(events, (Calls{"event Step@0.625", "event Step@1.125", "event Step@1.625", "event Step@2.125"}));
}

TEST_F(AnimatorFixture, AFrameThatJumpsOverEventsStillFiresEachOnce) {
    Animator& a = MakeAnimator();
    engine.Step();
    a.SetTrigger("Jump");
    engine.Step();
    TakeCalls();
    a.Advance(0.3f);  // over both of Leap's events, in time order
    EXPECT_EQ(TakeCalls(), (Calls{"event Lift@0.25", "event Land@0.25", "update Leap"}));
    a.Advance(0.3f);  // past the end: out, with nothing fired again
    EXPECT_EQ(TakeCalls(), (Calls{"exit Leap", "enter Idle"}));

    // A frame longer than a whole loop fires each event of the loop once.
    a.SetBool("Go", true);
    a.Advance(0.1f);
    TakeCalls();
    a.Advance(0.1f);  // Walk at 0.1 s
    a.Advance(1.3f);  // 2.6 loops
    EXPECT_EQ(TakeCalls(), (Calls{"update Walk", "event Step@0.25", "update Walk"}));
}

TEST_F(AnimatorFixture, SpeedsScaleTheClip) {
    Animator& a = MakeAnimator();
    a.SetBool("Go", true);
    engine.RunFrames(2);
    a.SetSpeed(2);  // the state's speed 1 times the animator's 2
    engine.Step();
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.5f);
    a.SetSpeed(0);  // holds the clip, not the machine
    engine.Step();
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.5f);
    a.SetBool("Go", false);
    engine.Step();
    EXPECT_TRUE(a.IsInState("Idle"));
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_THROW(a.SetSpeed(bad), std::invalid_argument) << bad;
}

// The shortest clip a float holds, played fast: its normalized time would pass what a
// float holds (and the conversion is undefined), so it stops at the largest float.
TEST_F(AnimatorFixture, ATinyClipKeepsAFiniteNormalizedTimeAndLeavesOnItsExitTime) {
    Animator& a = MakeAnimator(R"({"parameters": [{"name": "Done", "type": "trigger"}], "states": [
        {"name": "Blink", "length": 1e-45, "speed": 1e30, "loop": true, "events": [{"time": 0, "call": "Step"}],
         "transitions": [{"to": "Rest", "conditions": [{"parameter": "Done"}], "exitTime": 1e30}]},
        {"name": "Rest", "length": 1}]})");
    engine.Step();
    TakeCalls();
    a.Advance(0.125f);
    EXPECT_EQ(a.GetCurrentStateInfo().normalizedTime, std::numeric_limits<float>::max());
    EXPECT_EQ(TakeCalls(), Calls{"event Step@0.125"});  // a span of many loops fires the event once
    a.SetTrigger("Done");
    a.Advance(0.125f);
    EXPECT_TRUE(a.IsInState("Rest"));
}

// Time scale 0, a disabled animator and an inactive object: nothing moves, nothing is
// called, and it goes on from where it was.
TEST_F(AnimatorFixture, StandsStillWithoutGameTimeOrWhileDisabledOrInactive) {
    struct Case {
        const char* name;
        void (*stop)(Animator&);
        void (*go)(Animator&);
    };
    const Case cases[] = {
        {"time scale 0", [](Animator&) { Time::SetTimeScale(0); }, [](Animator&) { Time::SetTimeScale(1); }},
        {"disabled", [](Animator& a) { a.SetEnabled(false); }, [](Animator& a) { a.SetEnabled(true); }},
        {"inactive object", [](Animator& a) { a.gameObject().SetActive(false); },
         [](Animator& a) { a.gameObject().SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& a = MakeAnimator();
        a.SetBool("Go", true);
        engine.RunFrames(3);
        ASSERT_TRUE(a.IsInState("Walk"));
        TakeCalls();
        c.stop(a);
        a.SetBool("Go", false);  // would leave Walk
        engine.RunFrames(10);
        EXPECT_TRUE(a.IsInState("Walk"));
        EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.25f);
        EXPECT_FALSE(a.GetBool("Go"));  // parameters are kept
        EXPECT_EQ(TakeCalls(), Calls{});
        c.go(a);
        engine.Step();
        EXPECT_TRUE(a.IsInState("Idle"));
        engine.scene().DestroyImmediate(&a.gameObject());
        TakeCalls();
    }
}

TEST_F(AnimatorFixture, UnknownOrMismatchedParametersAreWarnedAboutOnceAndIgnored) {
    Animator& a = MakeAnimator();
    LogCapture log;
    a.SetBool("Run", true);
    a.SetBool("Run", true);
    EXPECT_FALSE(a.GetBool("Run"));
    a.SetBool("Jump", true);  // a trigger
    a.SetTrigger("Go");       // a bool
    EXPECT_FALSE(a.GetTrigger("Jump"));
    EXPECT_FALSE(a.GetBool("Go"));
    EXPECT_EQ(log.Count("Walker (Animator): no parameter \"Run\" in test.json"), 1);
    EXPECT_EQ(log.Count("not a bool parameter \"Jump\""), 1);
    EXPECT_EQ(log.Count("not a trigger parameter \"Go\""), 1);
    EXPECT_FALSE(a.HasParameter("Run"));
    EXPECT_TRUE(a.HasParameter("Die"));
}

TEST_F(AnimatorFixture, ABehaviourThatThrowsIsLoggedAndTheOthersStillRun) {
    Animator& a = MakeAnimator(R"({"states": [{"name": "Idle", "length": 1, "behaviours": ["Thrower", "Recorder"]}]})");
    LogCapture log;
    engine.RunFrames(2);
    EXPECT_TRUE(log.Contains("Walker (Animator): exception in Thrower.OnStateUpdate of state \"Idle\": boom"));
    EXPECT_EQ(TakeCalls(), (Calls{"enter Idle", "update Idle"}));
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.125f);
}

TEST_F(AnimatorFixture, AnEventNoComponentTakesIsWarnedAboutOnce) {
    MakeAnimator(R"({"states": [{"name": "Idle", "length": 0.25, "loop": true,
                     "events": [{"time": 0.1, "call": "Nobody"}]}]})");
    LogCapture log;
    engine.RunFrames(8);
    EXPECT_EQ(log.Count("Walker (Animator): no enabled component takes the event \"Nobody\""), 1);
}

// Swaps its animator's controller from inside its own call.
class Swapper : public StateBehaviour {
public:
    void OnStateUpdate(Animator& a, const StateInfo&) override { a.SetController(nullptr); }
};

TEST_F(AnimatorFixture, ControllerChangesRestartAndAreRefusedFromItsOwnCalls) {
    Animator& a = MakeAnimator();
    a.SetBool("Go", true);
    engine.RunFrames(3);
    TakeCalls();
    a.SetController(animtest::ControllerFrom(animtest::kWalker));
    EXPECT_EQ(TakeCalls(), (Calls{"exit Walk"}));
    EXPECT_FALSE(a.GetBool("Go"));
    engine.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"enter Idle"}));

    a.SetController(nullptr);
    engine.Step();
    EXPECT_EQ(a.GetCurrentStateInfo().index, -1);
    EXPECT_FALSE(a.IsInState("Idle"));

    StateBehaviourRegistry::Register<Swapper>("Swapper");
    a.SetController(animtest::ControllerFrom(R"({"states": [{"name": "Idle", "length": 1, "behaviours": ["Swapper"]}]})"));
    LogCapture log;
    engine.RunFrames(3);
    EXPECT_TRUE(log.Contains("Walker (Animator): the controller cannot change during the animator's own calls"));
    EXPECT_TRUE(a.IsInState("Idle"));
}

// Turns its object's animator off from a clip event.
class Halter : public Component {
    ENGINE_TYPE(Halter)
public:
    void Halt() { gameObject().GetComponent<Animator>()->SetEnabled(false); }
};

TEST_F(AnimatorFixture, AnEventThatDisablesTheAnimatorEndsItsFrame) {
    Animator& a = MakeAnimator(R"({"states": [{"name": "Idle", "length": 1, "behaviours": ["Recorder"],
        "events": [{"time": 0, "call": "Halt"}, {"time": 0.05, "call": "Lift"}]}]})");
    object->AddComponent<Halter>();
    engine.Step();
    TakeCalls();
    a.Advance(0.1f);
    EXPECT_EQ(TakeCalls(), Calls{});  // neither the later event nor the update
}

// What a frame calls, in order: per-frame calls, tweens, the animator, late calls.
class FrameOrder : public Component {
    ENGINE_TYPE(FrameOrder)
protected:
    void Update() override { animtest::Calls().push_back("update"); }
    void LateUpdate() override { animtest::Calls().push_back("late"); }
};

class Tweening final : public EngineSystem {
public:
    explicit Tweening(Engine&) {}
    void OnAnimate(float, float) override { animtest::Calls().push_back("tweens"); }
};

TEST_F(AnimatorFixture, AdvancesAfterTheTweensAndBeforeTheLateCalls) {
    MakeAnimator();
    object->AddComponent<FrameOrder>();
    engine.Step();
    TakeCalls();
    engine.Service<Tweening>();  // made after the animation system: the order is the frame's
    engine.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"update", "tweens", "update Idle", "late"}));
}

TEST_F(AnimatorFixture, DestroyedAnimatorsLeaveTheSystem) {
    Animator& a = MakeAnimator();
    MakeAnimator();
    AnimatorSystem& system = engine.Service<AnimatorSystem>();
    EXPECT_EQ(system.Count(), 2u);
    engine.scene().Destroy(&a.gameObject());
    engine.Step();
    EXPECT_EQ(system.Count(), 1u);
}

}  // namespace

ENGINE_DEFINE_TYPE(FrameOrder, Component) {}
ENGINE_DEFINE_TYPE(Halter, Component) { t.Operation("Halt", &Halter::Halt); }
