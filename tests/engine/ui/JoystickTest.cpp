/*
 * Checks how a Joystick turns pointer positions on the screen into a direction of length 1 at
 * most, and when it holds or drops the pointer. A press takes hold, drags then move the value, and
 * a release, hiding or disabling brings it back to zero.
 */
#include "engine/ui/Joystick.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

TEST(Joystick, DragGivesValuesWithinTheUnitCircleAndLettingGoGivesZero) {
    Engine e;
    GameObject& g = e.scene().CreateGameObject("Stick");
    auto& rect = g.AddComponent<RectTransform>();
    rect.SetSizeDelta({200, 200});
    rect.SetScreenPosition({300, 300});
    auto& stick = g.AddComponent<Joystick>();

    stick.Drag({400, 300});  // not held: nothing
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0);
    stick.PointerDown({350, 300});
    // The rectangle is 200 wide about x = 300, so full deflection is 100 pixels: (350 - 300) / 100
    // = 0.5.
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
    stick.Drag({300, 200});
    EXPECT_FLOAT_EQ(stick.Vertical(), -1);
    // This is three radii out on both axes, so the value is cut back to length 1.
    stick.Drag({600, 600});
    EXPECT_NEAR(glm::length(stick.Direction()), 1, 1e-5f);
    stick.PointerUp();
    EXPECT_EQ(stick.Direction(), Vec2(0, 0));

    stick.deadZone = 0.2f;
    // A length of 0.1 is below the dead zone of 0.2 and reads as zero.
    stick.SetValue({0.1f, 0});
    EXPECT_EQ(stick.Direction(), Vec2(0, 0));
    stick.SetValue({1, 1});
    stick.SetEnabled(false);
    EXPECT_EQ(stick.Direction(), Vec2(0, 0));
}

// Hidden while held, it lets go: shown again, a drag does nothing until a new press.
// A press while it is hidden or off does not take hold either.
TEST(Joystick, HidingItLetsGoAndAHiddenOneTakesNoPress) {
    Engine e;
    GameObject& hud = e.scene().CreateGameObject("Hud");
    GameObject& g = e.scene().CreateGameObject("Stick", &hud.transform());
    g.AddComponent<RectTransform>().SetScreenPosition({300, 300});  // 100 by 100
    auto& stick = g.AddComponent<Joystick>();

    stick.PointerDown({325, 300});
    ASSERT_FLOAT_EQ(stick.Horizontal(), 0.5f);
    // The parent goes inactive, not the stick's own object, so the stick has to let go through the
    // hierarchy.
    hud.SetActive(false);
    hud.SetActive(true);
    stick.Drag({350, 300});
    EXPECT_EQ(stick.Direction(), Vec2(0, 0));

    stick.SetEnabled(false);
    stick.PointerDown({350, 300});
    stick.SetEnabled(true);
    stick.Drag({350, 300});
    EXPECT_EQ(stick.Direction(), Vec2(0, 0));
    stick.PointerDown({300, 350});
    EXPECT_FLOAT_EQ(stick.Vertical(), 1);
}

}  // namespace
