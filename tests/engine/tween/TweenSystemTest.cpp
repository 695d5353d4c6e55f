#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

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
    TweenSystemTest() { engine.SetFrameDelta(kFrame); }
    TweenSystem& tweens() { return engine.Service<TweenSystem>(); }

    Engine engine;
};

TEST_F(TweenSystemTest, IsOneServicePerEngine) {
    EXPECT_EQ(&tweens(), &engine.Service<TweenSystem>());
    EXPECT_EQ(&Tweens::System(), &tweens());
}

TEST_F(TweenSystemTest, GenericColourTweenForUiFades) {
    // The damage flash: kill the image's running fades, go opaque, fade the alpha out.
    Color image{1, 1, 1, 0};
    auto fade = [&] {
        Tweens::Kill(&image);
        image = kWhite;
        return Tweens::To([&] { return image; }, [&](Color c) { image = c; }, Color{1, 1, 1, 0}, 0.5f, &image)
            .SetEase(Ease::OutQuad);
    };
    Tween first = fade();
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
    engine.RunFrames(5);
    engine.LoadScene("Next");
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(tweens().ActiveCount(), 0);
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
    kept.Kill(true);
    kept.SetEase(Ease::InQuad);
}

TEST_F(TweenSystemTest, FramesDoNotAllocate) {
    Transform& a = engine.scene().CreateGameObject("Lever").transform();
    Transform& b = engine.scene().CreateGameObject("Wheel").transform();
    Transform& c = engine.scene().CreateGameObject("Camera").transform();
    Transform& d = engine.scene().CreateGameObject("Arrow").transform();
    Sequence pull = tweens().CreateSequence();
    pull.Append(DOLocalRotate(a, {-45, 0, 0}, 0.3f).SetEase(Ease::OutBack))
        .AppendInterval(0.2f)
        .Append(DOLocalRotate(a, {0, 0, 0}, 0.5f).SetEase(Ease::OutBounce));
    DOLocalRotate(b, {360, 0, 0}, 0.5f, RotateMode::LocalAxisAdd).SetLoops(-1);
    DOShakePosition(c, 0.5f, 0.5f);
    DOMoveY(d, 0.25f, 0.4f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    int completed = 0;
    const long beforeStart = alloccount::Allocations();
    DOScale(d, 2.0f, 0.6f).OnComplete([&] { ++completed; });
    EXPECT_GT(alloccount::Allocations() - beforeStart, 0);  // starting may allocate (and the counter counts)
    tweens().OnAnimate(kFrame, kFrame);  // first frame: new tweens join the running list

    const long before = alloccount::Allocations();
    for (int i = 0; i < 120; ++i) tweens().OnAnimate(kFrame, kFrame);
    EXPECT_EQ(alloccount::Allocations() - before, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(pull.IsActive());
}

}  // namespace
}  // namespace engine
