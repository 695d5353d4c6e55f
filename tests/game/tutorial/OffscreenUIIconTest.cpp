/*
 * Checks the HUD icon that points to a world object: how it is created, where it sits on the 1000
 * x 500 screen and how opaque it is. The fixture puts an object in the middle of the view, and
 * tests move it or the player, run frames and read the icon's pixel position or its alpha. The
 * icon object is made in the first frame, so tests that touch it run one beforehand. Placement and
 * fading are tested apart, because an object in the centre or behind the camera changes the alpha
 * while the position stays.
 */
#include "game/tutorial/OffscreenUIIcon.h"

#include <cmath>

#include "TutorialFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// At depth 10 the view reaches h up and down and 2h left and right (60 degrees, 2:1).
const float h = 10 * std::tan(glm::radians(30.0f));

// Keeps two things that are easy to mix up: icon is the component on the owner, while icon->icon()
// is the HUD object it makes. The second is null until a frame has run.
class OffscreenIcon : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        owner = &Make("Coal");
        owner->transform().SetPosition({0, 0, 10});
        Scene::ActivationBatch batch(scene());
        owner->AddComponent<SpriteRenderer>().sprite = Sprite{"Icons/Coal"};
        icon = &owner->AddComponent<OffscreenUIIcon>();
    }
    // Dereferences the HUD object, so call it only after the first frame.
    Vec3 IconPosition() const { return icon->icon()->transform().position(); }

    GameObject* owner = nullptr;
    OffscreenUIIcon* icon = nullptr;
};

TEST_F(OffscreenIcon, StartsAsAnOpaqueIconOfTheSpriteUnderTheHud) {
    EXPECT_EQ(icon->icon(), nullptr);
    icon->HideUIIcon();  // nothing to hide before it starts
    Frames(1);
    GameObject* made = icon->icon();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "OffscreenIcon_Coal");
    EXPECT_EQ(made->transform().parent(), &hud->transform());
    EXPECT_EQ(made->GetComponent<Image>()->sprite().name, "Icons/Coal");
    EXPECT_EQ(made->GetComponent<RectTransform>()->sizeDelta(), (Vec2{50, 50}));
    EXPECT_TRUE(made->activeSelf());

    icon->HideUIIcon();
    EXPECT_FALSE(made->activeSelf());
    icon->ShowUIIcon();
    EXPECT_TRUE(made->activeSelf());

    // The icon's parent is the HUD, not the owner, so it does not go with the owner by hierarchy;
    // the component has to remove it. The Ref reads as null once the object is gone, where a raw
    // pointer would dangle.
    const Ref<GameObject> icon3d = made;
    scene().Destroy(owner);
    Frames(2);
    EXPECT_EQ(icon3d, nullptr);
}

TEST_F(OffscreenIcon, AddingTheIconGivesItsObjectASpriteRenderer) {
    GameObject& bare = Make("Lever");
    Add<OffscreenUIIcon>(bare);
    EXPECT_NE(bare.GetComponent<SpriteRenderer>(), nullptr);
}

// x and y of viewport are fractions of the screen, z is the depth in front of the camera.
struct CentreCase {
    const char* name;
    Vec3 viewport;
    bool inCentre;
};

// InCentre is static and works on the viewport point alone, so no engine or scene is set up.
class IconCentreBox : public ::testing::TestWithParam<CentreCase> {};

TEST_P(IconCentreBox, IsStrictlyInsideAndInFront) {
    EXPECT_EQ(OffscreenUIIcon::InCentre(GetParam().viewport), GetParam().inCentre);
}

// The box runs from 0.2 to 0.8 on both axes with its borders excluded, and the depth has to be
// above 0. So 0.21 and 0.79 pass, while 0.2, 0.8 and depth 0 fail.
INSTANTIATE_TEST_SUITE_P(Viewport, IconCentreBox,
                         ::testing::Values(CentreCase{"Middle", {0.5f, 0.5f, 10}, true},
                                           CentreCase{"LeftBorder", {0.2f, 0.5f, 10}, false},
                                           CentreCase{"RightBorder", {0.8f, 0.5f, 10}, false},
                                           CentreCase{"BottomBorder", {0.5f, 0.2f, 10}, false},
                                           CentreCase{"TopBorder", {0.5f, 0.8f, 10}, false},
                                           CentreCase{"JustInside", {0.21f, 0.79f, 10}, true},
                                           CentreCase{"BehindTheCamera", {0.5f, 0.5f, -10}, false},
                                           CentreCase{"InTheCameraPlane", {0.5f, 0.5f, 0}, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

struct PlacementCase {
    const char* name;
    Vec3 object;
    Vec3 icon;  // x and y in pixels
};

class IconPlacement : public OffscreenIcon, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(IconPlacement, SticksToTheEdgeInTheObjectsDirection) {
    owner->transform().SetPosition(GetParam().object);
    Frames(1);
    EXPECT_NEAR(IconPosition().x, GetParam().icon.x, 0.01f);
    EXPECT_NEAR(IconPosition().y, GetParam().icon.y, 0.01f);
}

// The icon is kept 50 pixels from each edge: x from 50 to 950, y from 50 to 450. For (0.8h, 0.7h)
// the viewport point is 0.5 + 0.8 / 4 = 0.7 and 0.5 + 0.7 / 2 = 0.85, which gives pixels 700 and
// 425; 0.85 is beyond the centre box, so the icon is placed. For 1.9h, x is 0.975, or 975 pixels,
// and is cut to 950.
INSTANTIATE_TEST_SUITE_P(
    Objects, IconPlacement,
    ::testing::Values(
        // y follows the direction: a tenth up at depth 10 is 250 + 250 * 0.1 / tan 30.
        PlacementCase{"FarOffTheLeftEdge", {-100, 1, 10}, {50, 250 + 250 * 0.1f / std::tan(glm::radians(30.0f)), 0}},
        PlacementCase{"FarOffTheTopRight", {1000, 1000, 10}, {950, 450, 0}},
        PlacementCase{"FarOffTheBottomLeft", {-1000, -1000, 10}, {50, 50, 0}},
        PlacementCase{"InViewButOutOfTheCentre", {0.8f * h, 0.7f * h, 10}, {700, 425, 0}},
        PlacementCase{"InViewNearTheEdgeIsKeptInside", {1.9f * h, 0, 10}, {950, 250, 0}},
        PlacementCase{"CloserThanTenMetres", {-3, 0, 0.5f}, {50, 250, 0}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(OffscreenIcon, StaysWhereItWasWhileTheObjectIsInTheCentreOrBehind) {
    owner->transform().SetPosition({-100, 0, 10});
    Frames(1);
    const Vec3 placed = IconPosition();
    EXPECT_NEAR(placed.x, 50, 0.01f);

    owner->transform().SetPosition({0, 0, 10});
    Frames(1);
    // Exact equality is meant: the position is not written at all in these frames, rather than
    // computed anew to nearly the same value.
    EXPECT_EQ(IconPosition(), placed);
    owner->transform().SetPosition({40, 5, -10});
    Frames(1);
    EXPECT_EQ(IconPosition(), placed);
}

// frame is the length of the tested frame in seconds.
struct FadeCase {
    const char* name;
    float frame;
    Vec3 object;
    float startAlpha;
    float alphaAfterOneFrame;
};

class IconFade : public OffscreenIcon, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(IconFade, ApproachesItsTargetByTheClampedFactorOfTheFrame) {
    const FadeCase& c = GetParam();
    Frames(1);  // started
    // Set after the starting frame, so just the one measured frame has this length. The alpha is
    // overwritten too, which drops whatever the first frame did to it.
    engine.SetFrameDelta(c.frame);
    icon->icon()->GetComponent<CanvasGroup>()->SetAlpha(c.startAlpha);
    owner->transform().SetPosition(c.object);
    Frames(1);
    EXPECT_NEAR(icon->opacity(), c.alphaAfterOneFrame, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, IconFade,
    ::testing::Values(FadeCase{"CentreFadesOutATenthPerFiftiethOfASecond", 0.02f, {0, 0, 10}, 1, 0.9f},
                      FadeCase{"HalfWayInATenthOfASecond", 0.1f, {0, 0, 10}, 1, 0.5f},
                      FadeCase{"AtOnceInAFifthOfASecond", 0.2f, {0, 0, 10}, 1, 0},
                      FadeCase{"AtOnceInLongerFrames", 0.3f, {0, 0, 10}, 1, 0},
                      FadeCase{"OutOfTheCentreFadesIn", 0.02f, {-1.5f * h, 0, 10}, 0, 0.1f},
                      FadeCase{"BehindTheCameraFadesIn", 0.02f, {0, 0, -10}, 0, 0.1f}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(OffscreenIcon, FadeFollowsGameTimeAndStopsWhilePaused) {
    Frames(1);
    icon->icon()->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    // The owner is in the centre, so with time running the alpha would fall towards 0 in these
    // four frames.
    Time::SetTimeScale(0);
    Frames(4);
    EXPECT_FLOAT_EQ(icon->opacity(), 0.5f);
}

TEST_F(OffscreenIcon, FarPlayerHidesItFromExactlyTheFarDistance) {
    GameObject& player = Make("Player");
    player.SetTag("Player");
    // Off to the left, where the icon would be opaque without the distance rule, so alpha 0 can be
    // put down to the distance.
    owner->transform().SetPosition({-100, 1, 10});
    icon->hideIfPlayerFar = true;
    player.transform().SetPosition({50, 1, 10});  // 150 m
    engine.SetFrameDelta(0.25f);                    // fades fully in one frame
    Frames(1);
    EXPECT_FLOAT_EQ(icon->opacity(), 0);

    // Now 149.9 away: the limit of 150 itself counts as far, anything below it does not.
    player.transform().SetPosition({49.9f, 1, 10});
    Frames(1);
    EXPECT_FLOAT_EQ(icon->opacity(), 1);
}

TEST_F(OffscreenIcon, WithoutAPlayerTheDistanceRuleDoesNotApply) {
    icon->hideIfPlayerFar = true;
    // Far beyond 150 from the camera, but with no tagged player there is no distance to compare
    // and the icon fades in as usual.
    owner->transform().SetPosition({-1000, 1, 10});
    engine.SetFrameDelta(0.25f);
    Frames(2);
    EXPECT_FLOAT_EQ(icon->opacity(), 1);
}

TEST_F(OffscreenIcon, GoesTransparentOnceItsSpriteRendererIsGone) {
    owner->transform().SetPosition({-100, 1, 10});
    Frames(1);
    scene().Destroy(owner->GetComponent<SpriteRenderer>());
    Frames(2);
    // Not a fade: at 0.125 s a frame the factor is 0.625, and two such steps from 1 would still
    // leave about 0.14.
    EXPECT_FLOAT_EQ(icon->opacity(), 0);
}

}  // namespace
