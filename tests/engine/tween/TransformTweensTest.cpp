/*
 * Runs transform tweens in a real Engine, stepping frames of a fixed length and comparing
 * transforms at moments worked out from the durations. Each fixture test makes objects in the
 * engine's scene, starts tweens on them and steps; nothing moves between steps. Covered are moves,
 * rotations, sequences, time scale, destruction and killing. The shake tests at the end also check
 * repeatability by seed, in engines of their own, and read the offsets of a ShakePlugin directly,
 * without any frames.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakePlugin.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// At this length 0.5 s is 30 frames, 0.3 s is 18 and 0.2 s is 12; the frame counts below come from
// that.
constexpr float kFrame = 1.0f / 60.0f;

// Signed angle in degrees of a rotation about the x axis only.
float AngleAboutX(Quat q) {
    // A turn by a about x has x = sin(a/2) and w = cos(a/2), so atan2 gives half the angle and the
    // doubled result can reach 360 either way. q and -q are the same rotation: -45 degrees may
    // arrive as x = 0.383, w = -0.924, which gives 157.5, doubled 315, and wraps to -45.
    float a = glm::degrees(2.0f * std::atan2(q.x, q.w));
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

// A tolerance of 0 asks for exact equality, which the snapping shake uses.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweensTest : public ::testing::Test {
protected:
    // A fixed delta makes the tests independent of real time. GoogleTest builds a new fixture for
    // each test, so no tween carries over to the next.
    TransformTweensTest() { engine.SetFrameDelta(kFrame); }
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return engine.scene().CreateGameObject(name, parent).transform();
    }

    Engine engine;
};

TEST_F(TransformTweensTest, MovesReachTheirEndsOnGameTime) {
    Transform& parent = Make("Parent");
    parent.SetPosition({10, 0, 0});
    Transform& t = Make("Box", &parent);
    // The target is in world space: below a parent at x = 10 the box must keep local x at 0 while
    // it rises. 15 frames are half the duration, hence y = 2.
    Tween world = DOMove(t, {10, 4, 0}, 0.5f).SetEase(Ease::Linear);
    engine.RunFrames(15);
    ExpectNear(t.position(), {10, 2, 0});
    engine.RunFrames(15);
    ExpectNear(t.position(), {10, 4, 0});
    EXPECT_FALSE(world.IsActive());

    // Local and world differ by the parent's offset, so local {0, 0, 6} must read as {10, 0, 6} in
    // the world. The default ease does not matter, as only the ends are compared.
    DOLocalMove(t, {0, 0, 6}, 0.5f);
    DOScale(t, 2.0f, 0.5f);
    engine.RunFrames(30);
    ExpectNear(t.localPosition(), {0, 0, 6});
    ExpectNear(t.position(), {10, 0, 6});
    ExpectNear(t.localScale(), {2, 2, 2});
}

TEST_F(TransformTweensTest, OneAxisMovesLeaveTheOtherAxesToOthers) {
    Transform& t = Make("Notification");
    t.SetLocalPosition({3, 0, 1});
    DOLocalMoveY(t, -40, 0.3f).SetEase(Ease::OutQuad);
    Transform& arrow = Make("Arrow");
    DOMoveY(arrow, 2.25f, 0.3f);
    for (int i = 0; i < 18; ++i) {
        // The tween writes first, then the outside code, which hands back the y it has just read.
        // The last pass has i = 17, the arrow's final x.
        engine.Step();
        // Something else moves the object sideways every frame (the arrow follows its target).
        arrow.SetPosition({static_cast<float>(i), arrow.position().y, 7});
        t.SetLocalPosition({5, t.localPosition().y, 1});
    }
    ExpectNear(t.localPosition(), {5, -40, 1});
    ExpectNear(arrow.position(), {17, 2.25f, 7});
}

TEST_F(TransformTweensTest, LocalRotateFastTakesTheShortestWay) {
    Transform& t = Make("Dial");
    // To 270 degrees of yaw is a quarter turn the other way.
    DOLocalRotate(t, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    engine.RunFrames(30);
    // From 0 to 270 the short way is -90 degrees; half of it is -45, read as 315. The long way
    // would show 135 here.
    EXPECT_NEAR(t.localEulerAngles().y, 315.0f, 0.05f);
    engine.RunFrames(30);
    EXPECT_NEAR(t.localEulerAngles().y, 270.0f, 0.05f);
}

TEST_F(TransformTweensTest, LeverPullAndReturnSequence) {
    // Pull -45 degrees in 0.3 s (OutBack), hold 0.2 s, return in 0.5 s (OutBounce).
    Transform& lever = Make("Lever");
    const Vec3 original = lever.localEulerAngles();
    bool animating = true;
    Sequence s = lever.scene().engine().Service<TweenSystem>().CreateSequence();
    // The steps take 18, 12 and 30 frames, so the whole sequence ends on frame 60.
    s.Append(DOLocalRotate(lever, original + Vec3(-45, 0, 0), 0.3f).SetEase(Ease::OutBack))
        .AppendInterval(0.2f)
        .Append(DOLocalRotate(lever, original, 0.5f).SetEase(Ease::OutBounce))
        .OnComplete([&] { animating = false; });

    float deepest = 0;
    for (int i = 0; i < 18; ++i) {
        engine.Step();
        // The overshoot is gone again by the end of the pull, so the lowest angle has to be
        // gathered frame by frame. OutBack peaks near 1.1, which takes -45 to about -49.5.
        deepest = std::min(deepest, AngleAboutX(lever.localRotation()));
    }
    EXPECT_LT(deepest, -46.0f);  // OutBack swings past the end
    EXPECT_NEAR(AngleAboutX(lever.localRotation()), -45.0f, 0.01f);
    engine.RunFrames(12);  // the hold
    EXPECT_NEAR(AngleAboutX(lever.localRotation()), -45.0f, 0.01f);
    // 18 + 12 + 29 = 59 frames, one short of the end, so completion is pinned to the exact frame.
    engine.RunFrames(29);
    EXPECT_TRUE(animating);
    EXPECT_TRUE(s.IsActive());
    engine.Step();  // 1.0 s
    EXPECT_FALSE(animating);
    EXPECT_NEAR(AngleAboutX(lever.localRotation()), 0.0f, 0.01f);
}

TEST_F(TransformTweensTest, BridgeLowersAtAnEvenRateAndTheWheelSpinsEndlessly) {
    // Long durations need fewer steps this way, and 0.25 is exact in binary, so adding it up
    // brings no rounding error.
    engine.SetFrameDelta(0.25f);
    Transform& bridge = Make("Bridge");
    bridge.SetLocalEulerAngles({-60, 0, 0});
    Transform& wheel = Make("Wheel");
    int wheelSounds = 0;
    // 60 degrees in 120 s is half a degree per second: -58.5 after 3 s and -30 after 60 s.
    Tween lowering = DOLocalRotate(bridge, {0, 0, 0}, 120.0f).SetEase(Ease::Linear);
    // 360 degrees is the same orientation as 0, so a turn by the shortest way would not move at
    // all; LocalAxisAdd adds the full turn instead. The speed is 360 / 12 = 30 degrees per second.
    Tween spin = DOLocalRotate(wheel, {360, 0, 0}, 12.0f, RotateMode::LocalAxisAdd)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Restart)
                     .OnStart([&] { ++wheelSounds; });

    engine.RunFor(3.0f);
    EXPECT_NEAR(AngleAboutX(wheel.localRotation()), 90.0f, 0.01f);
    EXPECT_NEAR(AngleAboutX(bridge.localRotation()), -58.5f, 0.01f);
    // 15 s * 30 = 450 degrees, which is 90 after a full turn, so the restart must not lose time.
    engine.RunFor(12.0f);  // 15 s: a quarter into the second turn
    EXPECT_NEAR(AngleAboutX(wheel.localRotation()), 90.0f, 0.01f);
    engine.RunFor(45.0f);  // 60 s
    EXPECT_NEAR(AngleAboutX(bridge.localRotation()), -30.0f, 0.01f);
    engine.RunFor(3.0f);
    // Killed without completing, the wheel stops where it is.
    spin.Kill();
    const float stopped = AngleAboutX(wheel.localRotation());
    EXPECT_NEAR(stopped, 90.0f, 0.01f);  // 63 s: a quarter into the sixth turn
    // This brings the clock to 123 s, past the bridge's 120, while the killed wheel must not move.
    engine.RunFor(60.0f);
    EXPECT_FLOAT_EQ(AngleAboutX(wheel.localRotation()), stopped);
    EXPECT_NEAR(AngleAboutX(bridge.localRotation()), 0.0f, 0.01f);
    EXPECT_FALSE(lowering.IsActive());
    // OnStart runs once for the tween, not once per loop.
    EXPECT_EQ(wheelSounds, 1);
}

TEST_F(TransformTweensTest, LookAtOfNoDurationTurnsOnTheNextFrame) {
    Transform& arrow = Make("Arrow");
    arrow.SetPosition({0, 2, 0});
    // Even with no duration the turn waits for the next step. The target is at the arrow's own
    // height, so it ends facing straight along x.
    DOLookAt(arrow, {5, 2, 0}, 0);
    engine.Step();
    ExpectNear(arrow.forward(), {1, 0, 0});
}

TEST_F(TransformTweensTest, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesDoNot) {
    Transform& a = Make("Scaled");
    Transform& b = Make("Unscaled");
    DOMoveX(a, 1, 0.5f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time.
    DOMoveX(b, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    engine.clock().timeScale = 0;
    engine.RunFrames(15);
    EXPECT_FLOAT_EQ(a.position().x, 0);
    EXPECT_NEAR(b.position().x, 0.5f, 1e-4f);
    engine.clock().timeScale = 1;
    engine.RunFrames(15);
    // The frozen tween goes on from where it stood: 15 frames at scale 1 bring it to half, with no
    // jump to make up for the pause.
    EXPECT_NEAR(a.position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(b.position().x, 1.0f, 1e-4f);
}

TEST_F(TransformTweensTest, ADestroyedObjectsTweenStopsWithoutWritingOrCompleting) {
    Transform& root = Make("Label");
    Transform& child = Make("Glyph", &root);
    bool completed = false;
    Tween own = DOLocalMoveY(root, 10, 1.0f).OnComplete([&] { completed = true; });
    // This tween is on the child, though only the root gets destroyed; it must end with its
    // parent.
    Tween childs = DOScale(child, 3.0f, 1.0f);
    engine.RunFrames(10);
    // Gone at once; its memory stays until the end of the next frame, so what the tweens
    // do to it until then can be seen.
    engine.scene().DestroyImmediate(&root.gameObject());
    const Vec3 lastPosition = root.localPosition();
    const Vec3 lastScale = child.localScale();
    // Calling the phase directly avoids a whole frame, whose end would free the objects that the
    // checks below still read.
    engine.Service<TweenSystem>().OnAnimate(kFrame, kFrame);  // the animate phase of a frame
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(childs.IsActive());
    EXPECT_EQ(root.localPosition(), lastPosition);
    EXPECT_EQ(child.localScale(), lastScale);
    {
        LogCapture log;
        // Starting a tween on a destroyed object gives back an inactive handle and logs the
        // reason.
        EXPECT_FALSE(DOMove(root, {1, 1, 1}, 1.0f).IsActive());
        EXPECT_FALSE(DOShakePosition(root, 1.0f).IsActive());
        EXPECT_TRUE(log.Contains("destroyed"));
    }
    // 60 frames outlast the 1 s tweens, so a completion that was merely delayed would show up.
    engine.RunFrames(60);
    EXPECT_FALSE(completed);
}

TEST_F(TransformTweensTest, DOKillStopsEveryTweenOfThatTransform) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Tween moveA = DOMoveX(a, 1, 1.0f);
    Tween scaleA = DOScale(a, 2.0f, 1.0f);
    Tween moveB = DOMoveX(b, 1, 1.0f);
    engine.Step();
    // DOKill returns how many tweens it stopped, here the move and the scale of A.
    EXPECT_EQ(DOKill(a), 2);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_TRUE(moveB.IsActive());
    // With true the tween is completed as it is killed: after one frame of a 1 s move, B still
    // lands on x = 1.
    EXPECT_EQ(DOKill(b, true), 1);
    EXPECT_FLOAT_EQ(b.position().x, 1);
}

TEST_F(TransformTweensTest, ShakesComeBackToWhereTheyBegan) {
    struct Case {
        const char* name;
        Vec3 strength;
        bool perAxis;
        bool snapping;
        bool fadeOut;
        ShakeRandomnessMode mode;
    };
    const Case cases[] = {
        {"camera hit", Vec3(0.5f), false, false, true, ShakeRandomnessMode::Full},
        {"harmonic", Vec3(0.5f), false, false, true, ShakeRandomnessMode::Harmonic},
        {"no fade", Vec3(0.5f), false, false, false, ShakeRandomnessMode::Full},
        {"vertical only", {0, 0.5f, 0}, true, false, true, ShakeRandomnessMode::Full},
        {"snapping", Vec3(3.0f), false, true, true, ShakeRandomnessMode::Full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& cam = Make("Camera");
        const Vec3 start{1, 2, 3};
        cam.SetLocalPosition(start);
        // The Vec3 overload sets the strength for each axis; the float one sets a single radius.
        Tween shake = c.perAxis ? DOShakePosition(cam, 0.2f, c.strength, 10, 90, c.snapping, c.fadeOut, c.mode)
                                : DOShakePosition(cam, 0.2f, c.strength.x, 10, 90, c.snapping, c.fadeOut, c.mode);
        float furthest = 0;
        // 0.2 s is 12 frames. 11 of them stay inside the shake, and the twelfth, after the loop,
        // must end it.
        for (int i = 0; i < 11; ++i) {
            engine.Step();
            const Vec3 p = cam.localPosition();
            furthest = std::max(furthest, glm::length(p - start));
            if (c.perAxis) {
                EXPECT_FLOAT_EQ(p.x, start.x);
                EXPECT_FLOAT_EQ(p.z, start.z);
            }
            if (c.snapping) ExpectNear(p, glm::round(p), 0.0f);
        }
        // Rounding to whole units can shrink an offset to nothing or push it beyond the strength,
        // so these bounds apply to unsnapped shakes only.
        if (!c.snapping) {
            EXPECT_GT(furthest, 0.05f);
            EXPECT_LE(furthest, (c.perAxis ? glm::length(c.strength) : c.strength.x) + 1e-4f);
        }
        engine.Step();  // 0.2 s
        EXPECT_FALSE(shake.IsActive());
        // Compared exactly: even a tiny leftover would add up over repeated shakes.
        EXPECT_EQ(cam.localPosition(), start);
    }
}

// Records the camera after each of the 30 frames of a shake. A new engine per call means two runs
// have only the seed in common.
std::vector<Vec3> ShakePath(std::uint64_t seed) {
    Engine e;
    e.SetFrameDelta(kFrame);
    // The seed is set before the shake starts, so that its random numbers come from the seeded
    // sequence.
    e.Service<TweenSystem>().SetRandomSeed(seed);
    Transform& cam = e.scene().CreateGameObject("Camera").transform();
    DOShakePosition(cam, 0.5f, 1.0f);
    std::vector<Vec3> path;
    for (int i = 0; i < 30; ++i) {
        e.Step();
        path.push_back(cam.localPosition());
    }
    return path;
}

TEST(ShakeTest, TheSameSeedGivesTheSameShake) {
    EXPECT_EQ(ShakePath(7), ShakePath(7));
    EXPECT_NE(ShakePath(7), ShakePath(8));
}

TEST(ShakeTest, FadingShakesDieDownAndEndAtZero) {
    TweenRandom random(3);
    Vec3 value{0, 0, 0};
    for (const bool fade : {true, false}) {
        SCOPED_TRACE(fade ? "fading" : "steady");
        ShakeSettings s;
        s.duration = 1;
        s.strength = Vec3(2.0f);
        s.fadeOut = fade;
        // The plugin reads and writes the local value through these two functions, and its offsets
        // can be read right after construction.
        ShakePlugin plugin([&] { return value; }, [&](Vec3 v) { value = v; }, s, random);
        const std::vector<Vec3>& offsets = plugin.offsets();
        // ASSERT, because front() and back() below need a list that is not empty.
        ASSERT_EQ(offsets.size(), 10u);  // vibrato 10 over one second
        // Even a fading shake begins at full strength. The length is 2, not the 3.46 of Vec3(2),
        // so the strength acts as a radius.
        EXPECT_NEAR(glm::length(offsets.front()), 2.0f, 1e-4f);
        // Covers offsets 1 to 8; the last is left out because it is zero with or without the fade.
        for (size_t i = 1; i + 1 < offsets.size(); ++i) {
            if (fade)
                EXPECT_LT(glm::length(offsets[i]), glm::length(offsets[i - 1]));
            else
                EXPECT_NEAR(glm::length(offsets[i]), 2.0f, 1e-4f);
        }
        EXPECT_EQ(offsets.back(), Vec3(0, 0, 0));
    }
}

}  // namespace
}  // namespace engine
