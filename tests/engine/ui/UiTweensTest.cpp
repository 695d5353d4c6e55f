/*
 * Runs fades and colour tweens on labels, images and canvas groups, and checks the values they
 * pass through and end on. A test starts a tween with DOFade or DOColor, advances the engine by
 * some seconds or frames, and reads the widget back. Values midway are compared loosely, since
 * they depend on where a frame falls, while end values are compared exactly.
 */
#include "UiFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {

// The tolerance for values midway is two of these: a linear tween over one second moves about
// 0.017 a frame, so a check may be off by about 0.033.
constexpr float kFrame = 1.0f / 60.0f;

class UiTweens : public uitest::UiTest {
protected:
    TweenSystem& tweens() { return engine.Service<TweenSystem>(); }
};

TEST_F(UiTweens, AFadeAdvancesWithGameTimeAndStandsStillAtTimeScaleZero) {
    auto& label = Make("Message").AddComponent<TextLabel>();
    label.SetColor({1, 0, 0, 1});
    Tween fade = DOFade(label, 0, 1).SetEase(Ease::Linear);

    engine.RunFor(0.5f);
    EXPECT_NEAR(label.alpha(), 0.5f, 2 * kFrame);
    const float paused = label.alpha();
    // The time scale is static state that outlives this engine, so it has to be put back to 1,
    // which also lets the fade go on.
    Time::SetTimeScale(0);
    engine.RunFor(1);
    EXPECT_EQ(label.alpha(), paused);

    Time::SetTimeScale(1);
    label.SetColor({0, 1, 0, label.alpha()});  // the fade leaves red, green and blue alone
    // Game time is now 0.5 + 0.6 = 1.1 s, past the one second of the fade, so alpha is exactly 0
    // and the tween has ended.
    engine.RunFor(0.6f);
    EXPECT_EQ(label.color(), (Color{0, 1, 0, 0}));
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(UiTweens, AColourTweenMovesEveryChannel) {
    auto& image = Make("Flash").AddComponent<Image>();
    auto& label = Make("Timer").AddComponent<TextLabel>();
    DOColor(image, {0, 0, 1, 0}, 1).SetEase(Ease::Linear);
    DOColor(label, {1, 0.5f, 0, 1}, 1).SetEase(Ease::Linear);

    engine.RunFor(0.5f);
    EXPECT_NEAR(image.color().r, 0.5f, 2 * kFrame);
    // Blue goes from 1 to 1, so it must not drift while red falls from 1 to 0.
    EXPECT_NEAR(image.color().b, 1, 1e-6);
    engine.RunFor(0.6f);
    EXPECT_EQ(image.color(), (Color{0, 0, 1, 0}));
    EXPECT_EQ(label.color(), (Color{1, 0.5f, 0, 1}));
}

TEST_F(UiTweens, ACanvasGroupFadesToItsEnd) {
    auto& group = Make("Icon").AddComponent<CanvasGroup>();
    // No ease is set, so the value halfway is checked only to lie between the two ends.
    DOFade(group, 0, 0.5f);
    engine.RunFor(0.25f);
    EXPECT_GT(group.alpha(), 0);
    EXPECT_LT(group.alpha(), 1);
    engine.RunFor(0.3f);
    EXPECT_EQ(group.alpha(), 0);
}

TEST_F(UiTweens, KillingAFadeLeavesTheWidgetWhereItIs) {
    // A new hit kills the running flash, sets the image white and fades it again.
    auto& image = Make("Flash").AddComponent<Image>();
    DOFade(image, 0, 0.5f);
    engine.RunFor(0.25f);
    // DOKill returns how many tweens it ended on this widget.
    EXPECT_EQ(DOKill(image), 1);
    const float left = image.alpha();
    engine.RunFor(0.5f);
    EXPECT_EQ(image.alpha(), left);

    image.SetColor(kWhite);
    Tween again = DOFade(image, 0, 0.5f);
    // One frame is a small part of the half second, so alpha is still near 1; the kill before must
    // not hold back a new tween.
    engine.Step();
    EXPECT_TRUE(again.IsActive());
    EXPECT_GT(image.alpha(), 0.9f);
}

TEST_F(UiTweens, ADestroyedWidgetEndsItsTweensAndStartsNone) {
    auto& label = Make("Notification").AddComponent<TextLabel>();
    Tween fade = DOFade(label, 0, 1);
    engine.Step();
    scene().DestroyImmediate(&label.gameObject());
    // Until the end of the next frame its memory stays: starting a tween on it is refused.
    EXPECT_FALSE(DOColor(label, kWhite, 1).IsActive());
    EXPECT_TRUE(log.Contains("is destroyed; no tween started"));
    // The handle is asked after the label's memory has been released, so it must not need the
    // widget to answer.
    engine.RunFrames(2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

}  // namespace
