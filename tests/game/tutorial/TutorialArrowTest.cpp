/*
 * Checks the arrow that floats above a target, turns to the camera and lights the target's
 * outline. The fixture gives the arrow an offscreen icon and the target a switched-off outline,
 * then runs one frame so the icon exists. Tests call SetTarget or Hide, which act at once, and run
 * frames for what happens over time: bobbing, following and noticing a destroyed target. A frame
 * lasts 0.125 s, so a full bob of two seconds takes 16 frames.
 */
#include "game/tutorial/TutorialArrow.h"

#include <algorithm>

#include "TutorialFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Outline.h"
#include "game/tutorial/OffscreenUIIcon.h"

using namespace engine;

namespace {

class Arrow : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        camera->transform().SetPosition({0, 5, -20});
        arrowObject = &Make("Arrow");
        {
            Scene::ActivationBatch batch(scene());
            arrowObject->AddComponent<SpriteRenderer>();
            icon = &arrowObject->AddComponent<OffscreenUIIcon>();
            arrow = &arrowObject->AddComponent<TutorialArrow>();
        }
        target = &Make("Coal");
        target->transform().SetPosition({4, 1, 6});
        outline = &target->AddComponent<Outline>();
        // Disabled and in another mode than the arrow uses, so the tests can see both being
        // changed.
        outline->SetEnabled(false);
        outline->SetOutlineMode(OutlineMode::OutlineVisible);
        Frames(1);  // the icon is made when it starts
    }
    float Y() const { return arrowObject->transform().position().y; }

    GameObject* arrowObject = nullptr;
    OffscreenUIIcon* icon = nullptr;
    TutorialArrow* arrow = nullptr;
    GameObject* target = nullptr;
    Outline* outline = nullptr;
};

TEST_F(Arrow, SetTargetShowsItAboveTheTargetWithAGreenOutlineAndItsIcon) {
    // Hides icon and arrow first, so SetTarget has to bring back both.
    icon->HideUIIcon();
    arrowObject->SetActive(false);
    arrow->SetTarget(target);
    EXPECT_TRUE(arrowObject->activeSelf());
    EXPECT_TRUE(icon->icon()->activeSelf());
    // Two units above the target at (4, 1, 6), set within the call, before any frame.
    EXPECT_EQ(arrowObject->transform().position(), (Vec3{4, 3, 6}));
    EXPECT_TRUE(outline->enabled());
    EXPECT_EQ(outline->outlineMode(), OutlineMode::OutlineAll);
    EXPECT_EQ(outline->outlineColor(), (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(outline->outlineWidth(), 4);
    EXPECT_TRUE(outline->needsRefresh());

    Frames(1);
    // Facing the camera: its forward points from the arrow to the camera.
    const Vec3 toCamera = glm::normalize(camera->transform().position() - arrowObject->transform().position());
    EXPECT_NEAR(glm::dot(arrowObject->transform().forward(), toCamera), 1, 1e-4f);
}

TEST_F(Arrow, BobsBetweenItsStartingHeightAndTheAmplitudeAbove) {
    arrow->SetTarget(target);
    // Starts from the height at SetTarget, so the lower bound includes the very first position.
    float low = Y(), high = Y();
    for (int i = 0; i < 32; ++i) {  // 4 s: two full bobs
        Frames(1);
        low = std::min(low, Y());
        high = std::max(high, Y());
    }
    // The bob adds 0 to 0.25 to the starting height and never dips below it. With eight frames for
    // each half, a sample falls right on the top and on the bottom.
    EXPECT_FLOAT_EQ(low, 3);
    EXPECT_NEAR(high, 3.25f, 1e-5f);
    Seconds(1);  // an odd number of halves after the last even one: at the top
    EXPECT_NEAR(Y(), 3.25f, 1e-5f);
}

TEST_F(Arrow, FollowsAMovingTargetAcrossTheGroundOnly) {
    arrow->SetTarget(target);
    target->transform().SetPosition({-2, 40, 9});
    float high = 0;
    for (int i = 0; i < 16; ++i) {
        Frames(1);
        high = std::max(high, Y());
        EXPECT_FLOAT_EQ(arrowObject->transform().position().x, -2);
        EXPECT_FLOAT_EQ(arrowObject->transform().position().z, 9);
    }
    // The target rose to 40, but the height still counts from where the target was at SetTarget: 1
    // + 2 + 0.25.
    EXPECT_NEAR(high, 3.25f, 1e-5f);
}

TEST_F(Arrow, SettingTheSameTargetAgainRestartsTheBobFromTheTargetsNewHeight) {
    arrow->SetTarget(target);
    Seconds(0.5f);
    target->transform().SetPosition({4, 10, 6});
    arrow->SetTarget(target);
    // 10 + 2 with nothing added by the bob, although half a second of it had passed. Without the
    // restart the arrow would begin part of the way up.
    EXPECT_FLOAT_EQ(Y(), 12);
    float low = Y(), high = Y();
    for (int i = 0; i < 16; ++i) {
        Frames(1);
        low = std::min(low, Y());
        high = std::max(high, Y());
    }
    EXPECT_FLOAT_EQ(low, 12);
    EXPECT_NEAR(high, 12.25f, 1e-5f);
}

TEST_F(Arrow, HideKeepsTheTargetForTheNextSetTarget) {
    arrow->SetTarget(target);
    arrow->Hide();
    EXPECT_FALSE(arrowObject->activeSelf());
    EXPECT_FALSE(icon->icon()->activeSelf());
    // Hiding is a matter of visibility alone: the link to the target survives it.
    EXPECT_EQ(arrow->currentTarget(), target);
}

TEST_F(Arrow, NoTargetHidesTheArrowButShowsItsIcon) {
    arrow->SetTarget(target);
    arrow->SetTarget(nullptr);
    EXPECT_FALSE(arrowObject->activeSelf());
    // Differs from Hide, which switches off the icon as well.
    EXPECT_TRUE(icon->icon()->activeSelf());
}

TEST_F(Arrow, ATargetWithoutOutlineIsPointedAtAll) {
    GameObject& plain = Make("Lever");
    plain.transform().SetPosition({1, 0, 1});
    arrow->SetTarget(&plain);
    EXPECT_TRUE(arrowObject->activeSelf());
    // The outline is optional; position and visibility do not depend on it.
    EXPECT_EQ(arrowObject->transform().position(), (Vec3{1, 2, 1}));
}

TEST_F(Arrow, HidesWhenItsTargetIsDestroyed) {
    arrow->SetTarget(target);
    Frames(1);
    const Vec3 last = arrowObject->transform().position();
    scene().Destroy(target);
    Frames(2);
    EXPECT_FALSE(arrowObject->activeSelf());
    // Losing the target hides the icon too, unlike passing null to SetTarget. The arrow notices
    // this in its frames, so they have to run first.
    EXPECT_FALSE(icon->icon()->activeSelf());
    EXPECT_EQ(arrow->currentTarget(), nullptr);
    EXPECT_FLOAT_EQ(arrowObject->transform().position().x, last.x);
}

// The icon is optional: both SetTarget and Hide have to cope with an object that has none.
TEST_F(Arrow, WorksWithoutAnIconOnItsObject) {
    GameObject& bare = Make("Bare");
    TutorialArrow& plainArrow = Add<TutorialArrow>(bare);
    plainArrow.SetTarget(target);
    EXPECT_TRUE(bare.activeSelf());
    plainArrow.Hide();
    EXPECT_FALSE(bare.activeSelf());
}

}  // namespace
