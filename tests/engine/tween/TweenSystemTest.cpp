/*
 * Runs tweens through a whole Engine rather than a bare pool: the service, its static front, the
 * Transform shortcuts and what becomes of tweens when a scene or engine goes. Most tests step the
 * engine at a fixed sixtieth of a second and then look at values and handles. Two others count
 * heap allocations, since running frames and starting common tweens are meant to make none. For
 * that count to be right, the service and the scene objects must exist before it begins.
 */
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "AllocationCount.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class TweenSystemTest : public ::testing::Test {
protected:
    // With a fixed step, RunFrames(30) always stands for half a second, however fast the test
    // itself runs.
    TweenSystemTest() { engine.SetFrameDelta(kFrame); }
    TweenSystem& tweens() { return engine.Service<TweenSystem>(); }

    Engine engine;
};

TEST_F(TweenSystemTest, IsOneServicePerEngine) {
    EXPECT_EQ(&tweens(), &engine.Service<TweenSystem>());
    // The static front must lead to the same service, or tweens started through one could not be
    // killed through the other.
    EXPECT_EQ(&Tweens::System(), &tweens());
}

TEST_F(TweenSystemTest, GenericColourTweenForUiFades) {
    // The damage flash: kill the image's running fades, go opaque, fade the alpha out.
    Color image{1, 1, 1, 0};
    // The order matters: running fades are killed before the colour is reset, or an older fade
    // would write over it on the next frame. The address passed last to To is the target by which
    // Kill finds them.
    auto fade = [&] {
        Tweens::Kill(&image);
        image = kWhite;
        return Tweens::To([&] { return image; }, [&](Color c) { image = c; }, Color{1, 1, 1, 0}, 0.5f, &image)
            .SetEase(Ease::OutQuad);
    };
    Tween first = fade();
    // Ten frames are a sixth of a second, a third of the fade, so the alpha must lie strictly
    // between its ends.
    engine.RunFrames(10);
    const float midway = image.a;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    Tween second = fade();  // a second hit before the first fade ended
    EXPECT_FALSE(first.IsActive());
    EXPECT_FLOAT_EQ(image.a, 1.0f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(image.a, 0.0f);
    EXPECT_FALSE(second.IsActive());

    float alpha = 0;
    // A tween without a setter could do nothing, so the call returns an inactive handle instead of
    // starting one.
    Tween noSetter = Tweens::To<float>([&] { return alpha; }, nullptr, 1.0f, 0.5f);
    EXPECT_FALSE(noSetter.IsActive());
}

TEST_F(TweenSystemTest, SceneUnloadKillsEverythingWithoutCallbacks) {
    int completions = 0;
    engine.RegisterScene("Next", [](Scene&) {});
    Transform& t = engine.scene().CreateGameObject("Box").transform();
    Tween move = DOMoveX(t, 5, 1.0f).OnComplete([&] { ++completions; });
    Sequence seq = tweens().CreateSequence();
    float v = 0;
    seq.Append(tweens().To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 1.0f)).OnComplete([&] { ++completions; });
    // Five frames are under a tenth of a second, so both one-second tweens are still running when
    // the scene is replaced.
    engine.RunFrames(5);
    engine.LoadScene("Next");
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(tweens().ActiveCount(), 0);
    // Two seconds would be enough for any surviving tween to complete and raise the count. The
    // first Transform went with its scene, so nothing here may touch it again.
    engine.RunFrames(120);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenSystemTest, HandlesOutliveTheirEngine) {
    Tween kept;
    {
        Engine other;
        Transform& t = other.scene().CreateGameObject("Box").transform();
        kept = DOMoveX(t, 5, 1.0f);
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    // The tween's engine and Transform are both gone. Completing would normally write the end
    // value, so the handle must find out first that there is nothing left to write to.
    kept.Kill(true);
    kept.SetEase(Ease::InQuad);
}

TEST_F(TweenSystemTest, FramesDoNotAllocate) {
    Transform& a = engine.scene().CreateGameObject("Lever").transform();
    Transform& b = engine.scene().CreateGameObject("Wheel").transform();
    Transform& c = engine.scene().CreateGameObject("Camera").transform();
    Transform& d = engine.scene().CreateGameObject("Arrow").transform();
    Sequence pull = tweens().CreateSequence();
    // The sequence lasts 0.3 + 0.2 + 0.5 = 1 s, so it ends within the measured frames; ending has
    // to be free of allocations as well.
    pull.Append(DOLocalRotate(a, {-45, 0, 0}, 0.3f).SetEase(Ease::OutBack))
        .AppendInterval(0.2f)
        .Append(DOLocalRotate(a, {0, 0, 0}, 0.5f).SetEase(Ease::OutBounce));
    DOLocalRotate(b, {360, 0, 0}, 0.5f, RotateMode::LocalAxisAdd).SetLoops(-1);
    // Serves as a check on the counter itself: without a start known to allocate, a counter that
    // always said 0 would let this test pass.
    const long beforeStart = alloccount::Allocations();
    DOShakePosition(c, 0.5f, 0.5f);
    EXPECT_GT(alloccount::Allocations() - beforeStart, 0);  // a shake's path is allocated (and the counter counts)
    DOMoveY(d, 0.25f, 0.4f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    int completed = 0;
    DOScale(d, 2.0f, 0.6f).OnComplete([&] { ++completed; });
    tweens().OnAnimate(kFrame, kFrame);  // first frame: new tweens join the running list

    const long before = alloccount::Allocations();
    // Calls the service directly, so that the rest of the engine's frame does not enter the count.
    // 120 frames are 2 s: the scale tween and the sequence end on the way, while the endless ones
    // run throughout.
    for (int i = 0; i < 120; ++i) tweens().OnAnimate(kFrame, kFrame);
    EXPECT_EQ(alloccount::Allocations() - before, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(pull.IsActive());
}

// What a quiet frame of the game starts: a lever's swing, a floating arrow, a panel
// sliding into place, with callbacks that capture a little. Neither the first start nor a
// start on reused records allocates, and the tweens still do their work.
TEST_F(TweenSystemTest, StartingShortcutTweensAllocatesNothing) {
    Transform& lever = engine.scene().CreateGameObject("Lever").transform();
    Transform& arrow = engine.scene().CreateGameObject("Arrow").transform();
    Transform& panel = engine.scene().CreateGameObject("Panel").transform();
    int swings = 0;
    Vec3 seen{0, 0, 0};
    // The longest part is the swing, 0.2 + 0.1 + 0.2 = 0.5 s or 30 frames. Each round runs 40, so
    // everything has ended before the next round begins.
    auto start = [&] {
        Sequence swing = tweens().CreateSequence();
        swing.Append(DOLocalRotate(lever, {-45, 0, 0}, 0.2f).SetEase(Ease::OutBack))
            .AppendInterval(0.1f)
            .Append(DOLocalRotate(lever, {0, 0, 0}, 0.2f))
            .OnComplete([&swings] { ++swings; });
        const Vec3 rest{1, 2, 3};
        DOLocalRotate(arrow, {0, 90, 0}, 0.1f, RotateMode::LocalAxisAdd);
        DOLookAt(arrow, {0, 0, 10}, 0.1f);
        // The callback carries a reference and a whole Vec3, and even so must be stored without
        // going to the heap.
        DOMoveY(arrow, 2, 0.3f).OnComplete([&seen, rest] { seen = rest; });
        DOLocalMoveY(panel, -1, 0.3f);
        // Clears the result at the start of each round, so the final check sees what the last
        // round's OnComplete wrote and not a leftover.
        DOScale(panel, 0.5f, 0.3f).OnStart([&seen] { seen = {0, 0, 0}; });
    };
    // Creates the service now; whatever it allocates on creation stays out of the count.
    tweens();
    engine.RunFrames(1);  // the service and the objects' first frame
    const long before = alloccount::Allocations();
    for (int round = 0; round < 3; ++round) {
        start();
        engine.RunFrames(40);
    }
    EXPECT_EQ(alloccount::Allocations() - before, 0);
    EXPECT_EQ(swings, 3);
    EXPECT_EQ(seen, Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(arrow.position().y, 2.0f);
    EXPECT_FLOAT_EQ(panel.localPosition().y, -1.0f);
    EXPECT_FLOAT_EQ(panel.localScale().x, 0.5f);
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

// More tweens at once than the pool had room for: it grows, and the tweens made before
// keep their records and their handles.
TEST_F(TweenSystemTest, MoreTweensThanThePoolsFirstRoomAllRunToTheirEnd) {
    // Two full blocks and seven more, so at least three blocks are needed.
    const int count = static_cast<int>(TweenPool::kBlockSize) * 2 + 7;
    // Sized once, up front: the tweens keep references to the elements, which a growing vector
    // would move.
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    std::vector<Tween> handles;
    int completed = 0;
    for (int i = 0; i < count; ++i) {
        float& v = values[static_cast<size_t>(i)];
        handles.push_back(tweens()
                              .To<float>([&v] { return v; }, [&v](float x) { v = x; }, static_cast<float>(i), 0.5f, &v)
                              .OnComplete([&completed] { ++completed; }));
    }
    EXPECT_EQ(tweens().ActiveCount(), count);
    EXPECT_TRUE(handles.front().IsActive());
    // Each tween's target is its own float, so exactly one matches. It is killed before its first
    // frame, which leaves values[1] at 0 and one completion fewer.
    EXPECT_EQ(tweens().Kill(&values[1]), 1);  // found by target in the first block
    engine.RunFrames(40);
    EXPECT_EQ(completed, count - 1);
    EXPECT_FLOAT_EQ(values[0], 0.0f);
    EXPECT_FLOAT_EQ(values[1], 0.0f);
    // Starts at 2 because index 0 has 0 as its end value and index 1 was killed; every other float
    // must have reached its own index.
    for (int i = 2; i < count; ++i) EXPECT_FLOAT_EQ(values[static_cast<size_t>(i)], static_cast<float>(i)) << i;
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
