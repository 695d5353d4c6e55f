/*
 * Checks how UiLayout fits a canvas authored at 1920 x 1080 to other screen sizes. ScaleFactor
 * turns the screen size into a scale, and Apply sets that scale on the canvas and moves or
 * stretches widgets by how far the canvas size in units differs from the authored one, according
 * to their anchors. The layout object is kept for the whole test, since a repeated Apply must add
 * just the change since the one before.
 */
#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

using namespace engine;

namespace {

// A canvas authored at 1920 x 1080 with one widget of each anchoring, laid out for the
// screen sizes of the cases.
class UiLayoutTest : public uitest::UiTest {
protected:
    UiLayoutTest() {
        GameObject& hud = Make("Hud");
        canvas = &hud.AddComponent<Canvas>();
        // Anchors run from (0, 0) at the bottom left to (1, 1) at the top right. Equal minimum and
        // maximum pin a widget to one point, and different ones stretch it between them.
        corner = &Widget(hud, "Distance", {1700, 1000}, {1, 1}, {1, 1});
        centre = &Widget(hud, "Message", {960, 540}, {0.5f, 0.5f}, {0.5f, 0.5f});
        stick = &Widget(hud, "Joystick", {200, 200}, {0, 0}, {0, 0});
        bar = &Widget(hud, "Bar", {960, 1040}, {0, 1}, {1, 1});  // stretched across the top
        bar->SetSizeDelta({1920, 80});
    }
    // Leaves the size at its default of 100 by 100. Positions are in canvas units at the authored
    // size, whatever the anchors are.
    RectTransform& Widget(GameObject& parent, const std::string& name, Vec2 at, Vec2 min, Vec2 max) {
        GameObject& g = Make(name, &parent);
        auto& rect = g.AddComponent<RectTransform>();
        rect.anchorMin = min;
        rect.anchorMax = max;
        rect.SetAnchoredPosition(at);
        return rect;
    }

    UiLayout layout;
    Canvas* canvas = nullptr;
    RectTransform *corner = nullptr, *centre = nullptr, *stick = nullptr, *bar = nullptr;
};

// A match of 0 takes the width ratio, 1 the height ratio, and values between mix their logarithms.
// For 3840 x 1080 the ratios are 2 and 1, so halfway gives sqrt(2 * 1) = 1.414. For 960 x 2160
// they are 0.5 and 2, which cancel out to 1. An empty screen has no logarithm to take and gives 1.
TEST_F(UiLayoutTest, ScaleFactorFollowsWidthHeightOrTheirLogAverage) {
    struct Case {
        Vec2 screen;
        float match, scale;
    } cases[] = {
        {{1920, 1080}, 0.5f, 1},     {{1280, 720}, 0.5f, 2.0f / 3}, {{3840, 1080}, 0, 2},
        {{3840, 1080}, 1, 1},        {{3840, 1080}, 0.5f, 1.41421356f},  // halfway in log space
        {{960, 2160}, 0.5f, 1},      {{0, 0}, 0.5f, 1},  // no screen yet
    };
    for (const Case& c : cases) {
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(c.screen), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(UiLayoutTest, AtTheReferenceShapeWidgetsSitWhereTheyWereAuthoredScaledToTheScreen) {
    layout.Apply(scene(), {1280, 720});
    EXPECT_FLOAT_EQ(canvas->transform().localScale().x, 2.0f / 3);
    EXPECT_NEAR(corner->screenPosition().x, 1700 * 2.0f / 3, 1e-3f);
    EXPECT_NEAR(corner->screenPosition().y, 1000 * 2.0f / 3, 1e-3f);
    EXPECT_EQ(bar->size(), Vec2(1920, 80));
    EXPECT_TRUE(corner->Contains({1700 * 2.0f / 3 + 30, 1000 * 2.0f / 3}));  // 100 wide: 33 on screen each side
    EXPECT_FALSE(corner->Contains({1700 * 2.0f / 3 + 40, 1000 * 2.0f / 3}));
}

TEST_F(UiLayoutTest, AnotherScreenShapeMovesWidgetsWithTheirAnchorsAndStretchesStretchedOnes) {
    // 4:3 with the default match: the canvas is 1662.3 x 1246.7 units.
    layout.Apply(scene(), {1024, 768});
    const float s = canvas->ScaleFactor({1024, 768});
    // The screen measured in canvas units: about 257 narrower and 167 taller than authored.
    const Vec2 units = Vec2(1024, 768) / s;
    const Vec2 change = units - Vec2(1920, 1080);
    EXPECT_NEAR(corner->anchoredPosition().x, 1700, 1e-3f);  // as authored, from its anchor
    // The anchored position above stays as authored, and the shift goes into the transform: a
    // widget pinned to the right edge moves by the full change, from 1700 to about 1443.
    EXPECT_NEAR(corner->transform().localPosition().x, 1700 + change.x, 1e-2f);
    EXPECT_NEAR(corner->transform().localPosition().y, 1000 + change.y, 1e-2f);
    // Pinned to the middle, so it takes half the change: 960 - 129 is about 831.
    EXPECT_NEAR(centre->transform().localPosition().x, 960 + change.x / 2, 1e-2f);
    // Pinned to the bottom left, the origin of the canvas, so nothing moves it.
    EXPECT_EQ(stick->transform().localPosition(), Vec3(200, 200, 0));
    // Stretched over the full width, so its size takes the whole change: 1920 - 257 is about 1663.
    EXPECT_NEAR(bar->size().x, units.x, 1e-2f);
    // Its right and top edges stay at the screen's.
    const auto r = bar->screenRect();
    EXPECT_NEAR(r.min.x + r.size.x, 1024, 0.05f);
    EXPECT_NEAR(r.min.y + r.size.y, 768, 0.05f);
}

TEST_F(UiLayoutTest, LayingOutAgainOnlyAppliesTheChangeSoMovesByCodeStay) {
    layout.Apply(scene(), {1024, 768});
    corner->SetAnchoredPosition({1500, 900});  // the game moves it
    // The same screen size brings no new change. Adding the shift again, or going back to the
    // authored position, would undo the move to 1500.
    layout.Apply(scene(), {1024, 768});        // the next frame
    EXPECT_NEAR(corner->anchoredPosition().x, 1500, 1e-3f);
    // Takes off the shift of the 4:3 screen, which leaves the place the game chose, now equal to
    // the local position.
    layout.Apply(scene(), {1920, 1080});  // back to the authored shape
    EXPECT_NEAR(corner->transform().localPosition().x, 1500, 1e-3f);
    EXPECT_NEAR(corner->transform().localPosition().y, 900, 1e-3f);
}

TEST_F(UiLayoutTest, ChildrenOfAWidgetFollowItsRectangleAndInactiveOnesAreLaidOutToo) {
    GameObject& panel = bar->gameObject();
    GameObject& hidden = Make("Badge", &panel);
    hidden.SetActive(false);
    auto& badge = hidden.AddComponent<RectTransform>();
    // Pinned to the right edge of the bar, halfway up.
    badge.anchorMin = badge.anchorMax = {1, 0.5f};
    badge.SetAnchoredPosition({900, 0});
    layout.Apply(scene(), {1024, 768});
    // The change comes from the parent bar, not from the canvas directly: the bar loses about 257
    // units of width, so the badge goes from 900 to about 643.
    EXPECT_NEAR(badge.transform().localPosition().x, 900 + (bar->size().x - 1920), 1e-2f);
}

TEST_F(UiLayoutTest, AnchorsOutsideTheRectangleOrCrossedAreRefused) {
    auto& rect = Make("Bad").AddComponent<RectTransform>();
    EXPECT_THROW(Load(rect, {{"anchorMin", {-0.1, 0}}}), FieldError);
    // Each value is within 0 to 1 by itself, but the minimum of 0.6 lies to the right of the
    // maximum of 0.4.
    EXPECT_THROW(Load(rect, {{"anchorMin", {0.6, 0}}, {"anchorMax", {0.4, 1}}}), FieldError);
    // The scale is a ratio to this resolution, so a width of zero would give no usable result.
    EXPECT_THROW(Load(*canvas, {{"referenceResolution", {0, 1080}}}), FieldError);
    EXPECT_THROW(Load(*canvas, {{"matchWidthOrHeight", 2}}), FieldError);
}

}  // namespace
