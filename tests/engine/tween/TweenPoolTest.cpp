/*
 * Drives a TweenPool by hand, frame by frame, and checks the values, callbacks and handle states
 * that come out. The fixture builds a tween over a plain float and hands it to the pool; the
 * returned handle sets ease, loops and callbacks before the first Update. Callbacks write their
 * names to a shared list, so a test can compare both which ones ran and in what order. Single
 * tweens come first, covering timing, loops, killing and callbacks that change the pool, followed
 * by sequences and the reuse of records. Since tweens hold references to local floats, a pool must
 * not be updated after those floats have gone.
 */
#include "engine/tween/TweenPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTweenPlugin.h"

namespace engine {
namespace {

// Steps of a quarter second: exact in binary, so frame counts are exact too.
constexpr float kDt = 0.25f;

// Each test gets its own pool and event list, as gtest constructs the fixture anew for every
// TEST_F.
class TweenPoolTest : public ::testing::Test {
protected:
    // The plugin reads and writes the caller's float by reference, so the float has to outlive
    // every Update in which the tween still runs. No ease is set here, which leaves the pool's
    // default in force.
    Tween Float(float& value, float end, float duration) {
        auto plugin = std::make_unique<ValueTweenPlugin<float>>([&value] { return value; },
                                                                [&value](float v) { value = v; }, end);
        return Tween(pool, pool->AddTweener(std::move(plugin), duration));
    }
    Tween Linear(float& value, float end, float duration) { return Float(value, end, duration).SetEase(Ease::Linear); }
    Sequence NewSequence() { return Sequence(pool, pool->AddSequence()); }
    // Passes the scaled and the unscaled step separately, so a test can stop one clock and let the
    // other go on. With the defaults, four frames make exactly one second.
    void Run(int frames, float dt = kDt, float unscaledDt = kDt) {
        for (int i = 0; i < frames; ++i) pool->Update(dt, unscaledDt);
    }
    // Records a callback's name in `events`.
    std::function<void()> Note(const std::string& name) {
        // Takes the name by value, since the callback runs long after the argument has gone; the
        // list is reached through the fixture.
        return [this, name] { events.push_back(name); };
    }

    // Shared ownership lets handles notice that the pool has gone: once this pointer is reset,
    // they report inactive.
    std::shared_ptr<TweenPool> pool = std::make_shared<TweenPool>();
    std::vector<std::string> events;
};

TEST_F(TweenPoolTest, RunsFromTheValueAtItsFirstFrameToTheEnd) {
    float v = 0;
    Tween t = Linear(v, 10, 1.0f).OnComplete(Note("done"));
    v = 2;  // changed after making, before the first frame: the start is read then
    Run(1);
    EXPECT_FLOAT_EQ(v, 4);  // 2 + (10 - 2) * 0.25
    Run(2);
    // Three frames in: 2 + (10 - 2) * 0.75 = 8.
    EXPECT_FLOAT_EQ(v, 8);
    EXPECT_TRUE(t.IsActive());
    Run(1);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_FALSE(t.IsActive());
    // Frames past the end must neither move the value nor report completion again.
    Run(3);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(TweenPoolTest, DefaultEaseIsOutQuad) {
    float v = 0;
    Float(v, 1, 1.0f);
    Run(2);
    // OutQuad halfway: 1 - (1 - 0.5) * (1 - 0.5) = 0.75, where a linear tween would give 0.5.
    EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST_F(TweenPoolTest, StartsAfterItsDelay) {
    float v = 0;
    Linear(v, 1, 1.0f).SetDelay(0.5f).OnStart(Note("start"));
    Run(1);
    EXPECT_TRUE(events.empty());
    v = 3;  // the start value is read when the delay is over
    // Elapsed time is now 0.5 s, equal to the delay: the tween starts, but with no progress yet,
    // so the value stays at 3.
    Run(1);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(v, 3);
    Run(2);
    // Half of the one-second run from 3 to 1 has passed: 3 + (1 - 3) * 0.5 = 2.
    EXPECT_FLOAT_EQ(v, 2);
}

TEST_F(TweenPoolTest, ZeroDurationEndsOnItsFirstFrame) {
    float v = 0;
    Tween t = Float(v, 5, 0).OnComplete(Note("done"));
    // Making the tween writes nothing, even without a duration; the end value arrives with the
    // first Update.
    EXPECT_FLOAT_EQ(v, 0);
    Run(1);
    EXPECT_FLOAT_EQ(v, 5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(events.size(), 1u);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // The length of the list is also the number of frames run. Completing cases carry one entry
    // beyond their end, to show that the value then rests. A Restart boundary shows the start of
    // the next loop (frame 2 gives 0), while the last loop shows its end (frame 4 gives 1).
    std::vector<float> values;  // after each frame of 0.25 s, for a 0 -> 1 tween of 0.5 s
    bool completes;
};

TEST_F(TweenPoolTest, Loops) {
    const LoopCase cases[] = {
        {"restart x2", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, true},
        {"yoyo x2", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, true},
        {"yoyo x3", 3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, true},
        {"endless restart", -1, LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f}, false},
        {"endless yoyo", -1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}, false},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The endless cases leave a tween that still refers to this iteration's float. Replacing
        // the pool drops it before another frame could write through that reference.
        pool = std::make_shared<TweenPool>();
        events.clear();
        float v = 0;
        Tween t = Linear(v, 1, 0.5f).SetLoops(c.loops, c.type).OnComplete(Note("done"));
        for (size_t i = 0; i < c.values.size(); ++i) {
            Run(1);
            EXPECT_FLOAT_EQ(v, c.values[i]) << "frame " << i + 1;
        }
        EXPECT_EQ(t.IsActive(), !c.completes);
        EXPECT_EQ(events.size(), c.completes ? 1u : 0u);
    }
}

TEST_F(TweenPoolTest, AtFramesOfTwoHundredthsLoopsAndEndsFallOnTheirOwnFrames) {
    constexpr float kFrame = 0.02f;  // not exact in binary: the sums must still land on the frame
    {
        SCOPED_TRACE("no loops plays once");
        pool = std::make_shared<TweenPool>();  // each case on its own: the values live in the block
        float v = 0;
        int done = 0;
        // A loop count of 0 behaves as 1: the tween takes 0.1 s, which is five frames of 0.02 s.
        Tween t = Linear(v, 1, 0.1f).SetLoops(0).OnComplete([&] { ++done; });
        Run(5, kFrame, kFrame);
        EXPECT_FLOAT_EQ(v, 1);
        EXPECT_FALSE(t.IsActive());
        Run(5, kFrame, kFrame);
        EXPECT_EQ(done, 1);
    }
    {
        SCOPED_TRACE("0.3 s ends on its fifteenth frame");
        pool = std::make_shared<TweenPool>();  // each case on its own: the values live in the block
        float v = 0;
        Tween t = Linear(v, 1, 0.3f);
        // 14 * 0.02 = 0.28 s, just short of the end; the fifteenth frame has to complete the tween
        // although the summed floats may miss 0.3 by a rounding error.
        Run(14, kFrame, kFrame);
        EXPECT_TRUE(t.IsActive());
        EXPECT_LT(v, 1);
        Run(1, kFrame, kFrame);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FLOAT_EQ(v, 1);
    }
    {
        SCOPED_TRACE("a looping sequence starts its next loop from its start");
        pool = std::make_shared<TweenPool>();  // each case on its own: the values live in the block
        float v = 0;
        Sequence s = NewSequence();
        s.Append(Linear(v, 1, 0.3f)).SetLoops(2);
        Run(15, kFrame, kFrame);
        EXPECT_FLOAT_EQ(v, 1);
        Run(1, kFrame, kFrame);
        // The second loop is one frame old: 0.02 / 0.3, about 0.067. The time carried over the
        // boundary must be neither lost nor counted twice.
        EXPECT_NEAR(v, 0.02f / 0.3f, 1e-4f);
        EXPECT_TRUE(s.IsActive());
    }
    {
        SCOPED_TRACE("one frame across two loops completes once");
        pool = std::make_shared<TweenPool>();  // each case on its own: the values live in the block
        float v = 0;
        int done = 0;
        Tween t = Linear(v, 1, 0.02f).SetLoops(2).OnComplete([&] { ++done; });
        // A step of 0.06 s is longer than both loops together (0.04 s), so the frame crosses a
        // loop boundary and the end at once. OnComplete belongs to the whole tween, not to each
        // loop.
        Run(1, 3 * kFrame, 3 * kFrame);
        EXPECT_FLOAT_EQ(v, 1);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(done, 1);
    }
}

TEST_F(TweenPoolTest, YoyoPlaysTheEaseBackwards) {
    float v = 0;
    Float(v, 1, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Run(1);
    EXPECT_FLOAT_EQ(v, 0.0625f);  // InQuad(0.25)
    Run(4);
    // After five frames 1.25 s have passed, 0.25 s into the way back, so the mirrored progress is
    // 0.75 and its square 0.5625. Easing the return afresh would give 1 - 0.0625 = 0.9375 instead.
    EXPECT_FLOAT_EQ(v, 0.5625f);  // on the way back at 0.75: InQuad(0.75)
}

TEST_F(TweenPoolTest, KillWithoutCompletingLeavesTheValueAndCallsNothing) {
    float v = 0;
    Tween t = Linear(v, 1, 1.0f).OnComplete(Note("done"));
    Run(2);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    Run(4);
    // The value stays where two of the four frames had brought it; neither the kill nor later
    // frames touch it.
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenPoolTest, KillCompletingJumpsToTheEnd) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        int framesFirst;
        float expected;
    };
    // A completing kill goes to where the tween would have ended. An endless one has no such end,
    // so the current loop's end counts: five frames are 1.25 s, which is in the second loop, and
    // that loop ends at 1 for Restart but at 0 for Yoyo.
    const Case cases[] = {
        {"playing", 1, LoopType::Restart, 1, 1.0f},
        {"not started yet", 1, LoopType::Restart, 0, 1.0f},
        {"yoyo x2 ends where it began", 2, LoopType::Yoyo, 1, 0.0f},
        {"endless restart: end of this loop", -1, LoopType::Restart, 5, 1.0f},
        {"endless yoyo on its way back: end of this loop", -1, LoopType::Yoyo, 5, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pool = std::make_shared<TweenPool>();
        events.clear();
        float v = 0.0f;
        Tween t = Linear(v, 1, 1.0f).SetLoops(c.loops, c.type).OnStart(Note("start")).OnComplete(Note("done"));
        Run(c.framesFirst);
        t.Kill(true);
        EXPECT_FLOAT_EQ(v, c.expected);
        // The start callback runs even when no frame came before the kill, so a listener sees both
        // callbacks, in order, in every case.
        EXPECT_EQ(events, (std::vector<std::string>{"start", "done"}));
        EXPECT_FALSE(t.IsActive());
        t.Kill(true);  // a second kill does nothing
        Run(2);
        EXPECT_EQ(events.size(), 2u);
    }
}

TEST_F(TweenPoolTest, HandlesOfEndedTweensStayHarmless) {
    float a = 0, b = 0;
    Tween old = Linear(a, 1, 0.25f);
    Run(2);  // completed, and its record reclaimed
    ASSERT_FALSE(old.IsActive());
    Tween fresh = Linear(b, 1, 1.0f);  // may reuse the old slot
    // The old handle must recognise that its tween has gone, even if the slot now holds another
    // one. Were these calls to reach the new tween, it would be ended, or be eased with InQuad
    // (0.0625 instead of 0.25 after a frame) and loop without end.
    old.Kill(true);
    old.SetEase(Ease::InQuad).SetLoops(-1).OnComplete(Note("stale"));
    Run(1);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FLOAT_EQ(b, 0.25f);
    Run(3);
    EXPECT_FALSE(fresh.IsActive());
    EXPECT_TRUE(events.empty());

    // A handle made without a pool accepts the same calls and ignores them, so callers need no
    // check before using one.
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Kill(true);
    empty.SetDelay(1).OnStart(Note("empty"));

    Tween orphan = Linear(a, 2, 1.0f);
    // The orphan handle does not keep the pool alive, so this reset destroys it; every later call
    // has to notice that before it looks for a record.
    pool.reset();  // the engine went
    EXPECT_FALSE(orphan.IsActive());
    orphan.Kill(true);
    orphan.SetEase(Ease::OutBack);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenPoolTest, ScaledTweensStandStillAtTimeScaleZeroUnscaledOnesGoOn) {
    float scaled = 0, unscaled = 0;
    Tween s = Linear(scaled, 1, 1.0f).OnStart(Note("scaled start"));
    Linear(unscaled, 1, 1.0f).SetUpdate(true);
    // Scaled time stands still while unscaled time advances by 0.5 s in all. SetUpdate(true) is
    // what puts the second tween on the unscaled clock.
    Run(2, 0.0f, kDt);
    EXPECT_FLOAT_EQ(scaled, 0);
    // Without a step of scaled time the tween does not count as started, so OnStart has to wait.
    EXPECT_TRUE(events.empty());  // not even started
    EXPECT_TRUE(s.IsActive());
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Run(1, kDt, kDt);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenPoolTest, KillByTargetKillsOnlyThatTargetsTweens) {
    int image = 0, other = 0;
    float a = 0, b = 0, c = 0;
    Tween ta = Linear(a, 1, 1.0f).SetTarget(&image).OnComplete(Note("a"));
    Tween tb = Linear(b, 1, 1.0f).SetTarget(&image).OnComplete(Note("b"));
    Tween tc = Linear(c, 1, 1.0f).SetTarget(&other);
    Run(1);
    // Targets are matched by address, and the result is the number of tweens killed. By default
    // the kill does not complete them: a stays at 0.25 and no callback runs.
    EXPECT_EQ(pool->KillTarget(&image), 2);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    EXPECT_TRUE(tc.IsActive());
    Run(1);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_TRUE(events.empty());
    // Tweens that have ended no longer count, so a second call finds none.
    EXPECT_EQ(pool->KillTarget(&image), 0);
    EXPECT_EQ(pool->KillTarget(nullptr), 0);
}

TEST_F(TweenPoolTest, KillByTargetCompletingLeavesTweensStartedByCallbacks) {
    int target = 0;
    float v = 0;
    Tween second;
    // The callback starts a tween with the very target that is being killed. KillTarget must leave
    // it alone, or a callback like this one would see its new tween end at once.
    Linear(v, 1, 1.0f).SetTarget(&target).OnComplete([&] { second = Linear(v, 0, 1.0f).SetTarget(&target); });
    Run(1);
    // Only the first tween is counted; the one its callback started stays active and, two frames
    // later, is halfway from 1 back to 0.
    EXPECT_EQ(pool->KillTarget(&target, true), 1);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_TRUE(second.IsActive());
    Run(2);
    EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(TweenPoolTest, CallbacksMayStartAndKillTweens) {
    // The recoil pattern: when one tween completes, the way back begins.
    float v = 0, w = 0;
    Tween back;
    Tween victim = Linear(w, 1, 10.0f);
    // The callback runs while the pool is in the middle of its Update. It both adds a tween and
    // kills another, so the pool's walk over its tweens must bear changes in either direction.
    Linear(v, 1, 0.5f).OnComplete([&] {
        back = Linear(v, 0, 0.5f);
        victim.Kill();
    });
    // The second frame completes the tween and runs the callback. The way back does not move in
    // that same frame, so the value is still 1.
    Run(2);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_TRUE(back.IsActive());
    Run(1);  // a tween made in a callback starts on the next frame
    EXPECT_FLOAT_EQ(v, 0.5f);
    Run(1);
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_FALSE(back.IsActive());
}

TEST_F(TweenPoolTest, KillAllInsideACallbackIsSafe) {
    float a = 0, b = 0;
    // Kills the tween whose callback is running as well as one that is still waiting for its turn
    // in this frame.
    Tween ta = Linear(a, 1, 0.25f).OnComplete([&] { pool->KillAll(); });
    Tween tb = Linear(b, 1, 1.0f);
    Run(1);  // the first tween ends first and takes the second with it, before it moves
    EXPECT_FALSE(tb.IsActive());
    EXPECT_EQ(pool->ActiveCount(), 0);
    Run(2);
    EXPECT_FLOAT_EQ(a, 1);
    // The second tween was made later and so updated later; it had been killed before its first
    // write.
    EXPECT_FLOAT_EQ(b, 0);
}

TEST_F(TweenPoolTest, AFailingCallbackOrSetterIsLoggedNotFatal) {
    // Captures log output from here on, so it has to exist before the frame in which the callbacks
    // throw.
    LogCapture log;
    float v = 0;
    Linear(v, 1, 0.25f).OnComplete([] { throw std::runtime_error("boom"); });
    // Built by hand because the fixture's helper always supplies a working setter.
    auto broken = std::make_unique<ValueTweenPlugin<float>>([] { return 0.0f; },
                                                            [](float) { throw std::runtime_error("no label"); }, 1.0f);
    Tween b(pool, pool->AddTweener(std::move(broken), 1.0f));
    Run(1);
    // The end value is written before OnComplete runs, so a throwing callback does not undo it.
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_TRUE(log.Contains("no label"));
    // A tween whose setter throws is ended rather than tried again on each frame.
    EXPECT_FALSE(b.IsActive());
}

// ---- sequences ----------------------------------------------------------------

TEST_F(TweenPoolTest, SequencePlaysStepsInOrderWithCallbacksInOrder) {
    float v = 0;
    // The steps take 0.5 s, 0.5 s of waiting and 0.5 s, which makes six frames. Both tweens drive
    // the same float, so the second can only run from 1 to 0 if its start value is read when its
    // turn comes.
    Sequence s = NewSequence();
    s.Append(Linear(v, 1, 0.5f).OnStart(Note("1 start")).OnComplete(Note("1 done")))
        .AppendInterval(0.5f)
        .Append(Linear(v, 0, 0.5f).OnStart(Note("2 start")).OnComplete(Note("2 done")))
        .OnStart(Note("seq start"))
        .OnComplete(Note("seq done"));
    Run(1);
    EXPECT_FLOAT_EQ(v, 0.5f);
    Run(2);  // 0.75 s: in the interval
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"seq start", "1 start", "1 done"}));
    Run(1);  // 1.0 s: the second step has not moved yet
    EXPECT_FLOAT_EQ(v, 1);
    Run(1);
    EXPECT_FLOAT_EQ(v, 0.5f);  // its start value was read when the sequence reached it
    EXPECT_TRUE(s.IsActive());
    Run(1);
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_FALSE(s.IsActive());
    // At the shared last frame the step reports completion before the sequence does.
    EXPECT_EQ(events, (std::vector<std::string>{"seq start", "1 start", "1 done", "2 start", "2 done", "seq done"}));
}

TEST_F(TweenPoolTest, SequenceCallbacksKeepTheirOrderWithinOneLongFrame) {
    float a = 0, b = 0;
    Sequence s = NewSequence();
    s.Append(Linear(a, 1, 0.25f).OnStart(Note("a start")).OnComplete(Note("a done")))
        .Append(Linear(b, 1, 0.25f).OnStart(Note("b start")).OnComplete(Note("b done")))
        .OnComplete(Note("seq done"));
    // One step of 1 s covers the whole half second of the sequence. The callbacks must still come
    // out as if the steps had been played one after the other, not all starts before all ends.
    Run(1, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"a start", "a done", "b start", "b done", "seq done"}));
}

TEST_F(TweenPoolTest, JoinRunsAlongsideThePreviousStep) {
    float a = 0, b = 0;
    Sequence s = NewSequence();
    // Join gives the second tween the start time of the first. The sequence is as long as its
    // longest step, so it ends at 1 s and not when b is done at 0.5 s.
    s.Append(Linear(a, 1, 1.0f)).Join(Linear(b, 1, 0.5f)).OnComplete(Note("done"));
    Run(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1);
    Run(2);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(TweenPoolTest, StepDelaysAndNestedSequencesTakeTheirPlace) {
    float a = 0, b = 0;
    Sequence inner = NewSequence();
    inner.Append(Linear(b, 1, 0.5f));
    Sequence outer = NewSequence();
    // The delay becomes part of the first step: it waits until 0.5 s and moves until 1.0 s. The
    // inner sequence therefore begins at 1.0 s and the whole ends at 1.5 s, the sixth frame.
    outer.Append(Linear(a, 1, 0.5f).SetDelay(0.5f)).Append(inner).OnComplete(Note("done"));
    Run(2);
    EXPECT_FLOAT_EQ(a, 0);
    Run(2);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0);
    Run(1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Run(1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(TweenPoolTest, SequenceOfStepsWithAnEndlessTweenPlaysItOnce) {
    float v = 0;
    Sequence s = NewSequence();
    // A step without an end would keep the sequence from ever completing, so inside a sequence the
    // endless tween counts as one loop of 0.5 s.
    s.Append(Linear(v, 1, 0.5f).SetLoops(-1)).OnComplete(Note("done"));
    Run(2);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(TweenPoolTest, LoopingSequenceRewindsItsSteps) {
    float v = 0;
    int completions = 0;
    Sequence s = NewSequence();
    // One loop lasts 0.5 + 0.25 = 0.75 s, the interval included, so both loops take six frames.
    // The step's own OnComplete runs once in each loop.
    s.Append(Linear(v, 1, 0.5f).OnComplete([&] { ++completions; })).AppendInterval(0.25f).SetLoops(2);
    Run(2);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(completions, 1);
    Run(1);  // 0.75 s: the second loop begins from the start
    EXPECT_FLOAT_EQ(v, 0);
    Run(1);  // 1.0 s: 0.25 s into the second loop
    EXPECT_FLOAT_EQ(v, 0.5f);
    Run(2);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(s.IsActive());

    float w = 0;
    Sequence yoyo = NewSequence();
    yoyo.Append(Linear(w, 1, 0.5f)).SetLoops(2, LoopType::Yoyo);
    Run(3);
    // 0.75 s is 0.25 s into the way back, where the step is played in reverse: halfway from 1 to
    // 0.
    EXPECT_FLOAT_EQ(w, 0.5f);
    Run(1);
    EXPECT_FLOAT_EQ(w, 0);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(TweenPoolTest, KillingASequence) {
    float a = 0, b = 0;
    Tween ta = Linear(a, 1, 0.5f).OnComplete(Note("a done"));
    Tween tb = Linear(b, 1, 0.5f).OnComplete(Note("b done"));
    Sequence s = NewSequence();
    s.Append(ta).Append(tb).OnComplete(Note("seq done"));
    Run(1);
    // Killing a sequence takes its steps with it, including the one whose turn had not come; b
    // keeps its 0 and no completion is reported.
    s.Kill();
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    Run(4);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_TRUE(events.empty());

    float c = 0, d = 0;
    Sequence t = NewSequence();
    t.Append(Linear(c, 1, 0.5f).OnComplete(Note("c done")))
        .Append(Linear(d, 1, 0.5f).OnComplete(Note("d done")))
        .OnComplete(Note("t done"));
    Run(1);
    // Completing finishes the running step, then plays the waiting one to its end, and reports the
    // sequence last.
    t.Kill(true);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_FLOAT_EQ(d, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"c done", "d done", "t done"}));
}

TEST_F(TweenPoolTest, AStepKilledByItsTargetIsSkippedAndTheSequenceGoesOn) {
    int lever = 0;
    float a = 0, b = 0;
    Sequence s = NewSequence();
    s.Append(Linear(a, 1, 0.5f).SetTarget(&lever)).Append(Linear(b, 1, 0.5f)).OnComplete(Note("done"));
    Run(1);
    // The step belongs to the sequence but can still be found by its own target. Killing it leaves
    // a at 0.5, yet does not end the sequence around it.
    EXPECT_EQ(pool->KillTarget(&lever), 1);
    Run(3);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(TweenPoolTest, BadSequenceBuildsAreRefusedWithAMessage) {
    // The capture gathers every message of the test, so each check below has to look for a
    // different text.
    LogCapture log;
    float v = 0;
    Sequence s = NewSequence();
    Tween inS = Linear(v, 1, 0.5f);
    s.Append(inS);

    Sequence other = NewSequence();
    // A tween can be a step of one sequence only; otherwise two owners would advance it.
    other.Append(inS);
    EXPECT_TRUE(log.Contains("already in a sequence"));

    Tween running = Linear(v, 1, 5.0f);
    // This frame starts the loose tween, and the first sequence too; the next two refusals depend
    // on that.
    Run(1);
    Sequence late = NewSequence();
    late.Append(running);
    EXPECT_TRUE(log.Contains("the tween has already started"));

    s.Append(Linear(v, 1, 0.5f));
    EXPECT_TRUE(log.Contains("the sequence has already started"));

    Sequence self = NewSequence();
    self.Append(self);
    EXPECT_TRUE(log.Contains("cannot contain itself"));

    // The pool is a temporary that is destroyed at the end of this statement, so the handle names
    // a pool that is neither this one nor alive.
    Tween fromElsewhere(std::make_shared<TweenPool>(), 1);
    self.Append(fromElsewhere).Join(Tween());
    EXPECT_TRUE(log.Contains("another engine"));
    // Being refused as a step does the tween no harm: it goes on running on its own.
    EXPECT_TRUE(running.IsActive());
}

// A record is reused once its tween has gone: the new tween starts from the defaults, with
// nothing of the old one's settings, callbacks, target, link or steps.
TEST_F(TweenPoolTest, AReusedRecordKeepsNothingOfTheTweenBefore) {
    float old = 0, fresh = 0, step = 0;
    int oldTarget = 0;
    Component* owner = nullptr;
    {
        Sequence seq = NewSequence();
        seq.Append(Linear(step, 1, 1.0f)).OnComplete(Note("old sequence"));
        Linear(old, 1, 1.0f)
            .SetLoops(3, LoopType::Yoyo)
            .SetDelay(2)
            .SetUpdate(true)
            .SetTarget(&oldTarget)
            .SetLink(owner)
            .OnStart(Note("old start"))
            .OnComplete(Note("old end"));
        // The step moves to 0.25 here, while the other tween is still waiting out its delay.
        Run(1);
        pool->KillAll();
        Run(1);  // the records are freed
    }
    // A sequence and a tween are made again so that both kinds of record can be taken up a second
    // time.
    Sequence seq = NewSequence();
    Tween t = Float(fresh, 1, 1.0f);
    EXPECT_EQ(pool->KillTarget(&oldTarget), 0);
    Run(1, kDt, 0);  // scaled time: runs at once, without the old delay or unscaled clock
    // 1 - 0.75 * 0.75 = 0.4375. Leftover settings would show: a kept delay or unscaled clock would
    // leave 0, a kept Linear ease 0.25.
    EXPECT_NEAR(fresh, 1 - (1 - 0.25f) * (1 - 0.25f), 1e-5f);  // OutQuad, the default
    Run(3, kDt, 0);
    EXPECT_FLOAT_EQ(fresh, 1.0f);
    EXPECT_FALSE(t.IsActive());  // one loop
    EXPECT_FALSE(seq.IsActive());  // no steps: done on its first frame
    EXPECT_TRUE(events.empty());
    // Still the value from the single frame before KillAll, so the new sequence does not play the
    // old one's step.
    EXPECT_FLOAT_EQ(step, 0.25f);
}

TEST_F(TweenPoolTest, AnEmptySequenceCompletesOnItsFirstFrame) {
    Sequence s = NewSequence();
    // With no steps there is no time to fill, yet start and completion are both reported, in that
    // order.
    s.OnStart(Note("start")).OnComplete(Note("done"));
    Run(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "done"}));
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace engine
