/*
 * Checks what widgets derive from their place in the object tree: combined group alpha, the canvas
 * they belong to, their hit rectangle and their screen position. Each test builds a small tree by
 * name and asks for the result directly, without running a layout pass, so positions here come
 * from the transforms alone.
 */
#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

class Layout : public uitest::UiTest {};

TEST_F(Layout, CanvasGroupsMultiplyDownTheTreeAndDisabledOnesCountForNothing) {
    GameObject& hud = Make("Hud");
    GameObject& panel = Make("Panel", &hud);
    GameObject& icon = Make("Icon", &panel);
    hud.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& off = icon.AddComponent<CanvasGroup>();
    off.SetAlpha(0.1f);
    off.SetEnabled(false);

    // Hud and Panel give 0.5 * 0.5 = 0.25. If the disabled group on the icon counted, the result
    // would be 0.025.
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(icon), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(hud), 0.5f);
}

TEST_F(Layout, CanvasOfAWidgetIsTheNearestAbove) {
    GameObject& hud = Make("Hud");
    GameObject& bar = Make("Bar", &hud);
    GameObject& fill = Make("Fill", &bar);
    auto& outer = hud.AddComponent<Canvas>();
    auto& inner = bar.AddComponent<Canvas>();
    // The nearest canvas is the answer even when its render mode differs from the one above it.
    inner.renderMode = CanvasRenderMode::WorldSpace;
    EXPECT_EQ(Canvas::Of(fill), &inner);
    EXPECT_EQ(Canvas::Of(hud), &outer);
    EXPECT_EQ(Canvas::Of(Make("World")), nullptr);
}

// One hit test on a 100 by 40 button whose pivot lies at (200, 100) on the screen: the pivot, the
// scale of the parent canvas, the point to try and the expected answer.
struct HitCase {
    Vec2 pivot;
    float scale;
    Vec2 point;
    bool inside;
};

class RectHit : public Layout, public ::testing::WithParamInterface<HitCase> {};

TEST_P(RectHit, ContainsPointsWithinItsScaledRectangle) {
    const HitCase& c = GetParam();
    GameObject& canvas = Make("Canvas");
    // The scale is set on the parent, so Contains must take it from the hierarchy and not from the
    // button's own transform.
    canvas.transform().SetLocalScale({c.scale, c.scale, 1});
    GameObject& button = Make("Button", &canvas);
    auto& rect = button.AddComponent<RectTransform>();
    rect.SetSizeDelta({100, 40});
    rect.pivot = c.pivot;
    rect.SetScreenPosition({200, 100});
    EXPECT_EQ(rect.Contains(c.point), c.inside);
}

// With a centred pivot and scale 2 the button covers x from 100 to 300 and y from 60 to 140, so
// (299, 139) is inside and (301, 100) is not. Points exactly on the edge count as inside.
INSTANTIATE_TEST_SUITE_P(Cases, RectHit,
                         ::testing::Values(HitCase{{0.5f, 0.5f}, 1, {200, 100}, true},  // centre
                                           HitCase{{0.5f, 0.5f}, 1, {250, 120}, true},  // corner
                                           HitCase{{0.5f, 0.5f}, 1, {251, 100}, false},
                                           HitCase{{0, 0}, 1, {299, 139}, true},  // pivot at the bottom left
                                           HitCase{{0, 0}, 1, {199, 100}, false},
                                           HitCase{{0.5f, 0.5f}, 2, {299, 139}, true},  // scaled with its canvas
                                           HitCase{{0.5f, 0.5f}, 2, {301, 100}, false}));

TEST_F(Layout, PositionsAreTheTransformsAndSurviveAParentMove) {
    GameObject& canvas = Make("Canvas");
    GameObject& icon = Make("Icon", &canvas);
    auto& rect = icon.AddComponent<RectTransform>();
    canvas.transform().SetPosition({10, 20, 0});
    rect.SetAnchoredPosition({5, -40});
    // The parent's position is added: (10 + 5, 20 - 40) = (15, -20). Setting the screen position
    // below takes it off again: (50 - 10, 50 - 20) = (40, 30).
    EXPECT_EQ(rect.screenPosition(), Vec2(15, -20));
    rect.SetScreenPosition({50, 50});
    EXPECT_EQ(rect.anchoredPosition(), Vec2(40, 30));
    EXPECT_EQ(icon.transform().localPosition().z, 0);
}

}  // namespace
