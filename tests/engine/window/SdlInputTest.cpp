/*
 * Feeds handmade SDL events to SdlInput and checks the engine events that come out. The helpers
 * fill in just the parts of an event that matter, and Translate returns the results of one event
 * at a time. The input object remembers held buttons, fingers, the lock and the pointer between
 * calls, so the order of events within a test matters. SDL counts y down from the top of the
 * window while the engine counts it up from the bottom, so positions and movements are flipped on
 * the way.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/input/InputState.h"
#include "engine/window/SdlInput.h"

using namespace engine;
using Type = InputEvent::Type;

namespace {

// Only the scancode is set and the key symbol stays zero, so a translation that went by the symbol
// would fail these tests.
SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Position and movement are passed separately, because a locked cursor reports movement without a
// useful position.
SDL_Event Motion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // The size is needed before any event: it scales finger fractions and flips y, so that y = 100
    // becomes 600 - 100 = 500.
    SdlInputTest() { input.SetWindowSize(800, 600); }
    std::vector<InputEvent> Translate(const SDL_Event& e) {
        // A fresh list for each call, so a test sees the events of this one SDL event alone.
        std::vector<InputEvent> out;
        input.Translate(e, out);
        return out;
    }
    SdlInput input;
};

TEST_F(SdlInputTest, KeysAreTakenByTheirPlaceAndRepeatsAreDropped) {
    struct Case {
        SDL_Scancode code;
        KeyCode key;
    } cases[] = {
        {SDL_SCANCODE_W, KeyCode::W},         {SDL_SCANCODE_A, KeyCode::A},       {SDL_SCANCODE_E, KeyCode::E},
        {SDL_SCANCODE_SPACE, KeyCode::Space}, {SDL_SCANCODE_TAB, KeyCode::Tab},   {SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDL_SCANCODE_0, KeyCode::Alpha0},    {SDL_SCANCODE_9, KeyCode::Alpha9},  {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.code));
        const auto down = Translate(Key(SDL_KEYDOWN, c.code));
        // Must stop the test on failure, since the next lines read down[0].
        ASSERT_EQ(down.size(), 1u);
        EXPECT_EQ(down[0].type, Type::KeyDown);
        EXPECT_EQ(down[0].key, c.key);
        EXPECT_TRUE(Translate(Key(SDL_KEYDOWN, c.code, true)).empty());
        const auto up = Translate(Key(SDL_KEYUP, c.code));
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0].type, Type::KeyUp);
    }
    // The window's own keys and keys the engine has no name for give nothing.
    EXPECT_TRUE(Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_F11)).empty());
    EXPECT_TRUE(Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_KP_5)).empty());
}

TEST_F(SdlInputTest, TheLeftButtonIsAlsoFingerZeroWithTheEnginesYAxis) {
    auto down = Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 700, 100));
    // One press gives two events in a fixed order: first the mouse button as a key, then the
    // touch.
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].key, KeyCode::Mouse0);
    EXPECT_EQ(down[1].type, Type::TouchBegan);
    EXPECT_EQ(down[1].fingerId, SdlInput::kMouseFinger);
    EXPECT_EQ(down[1].position, Vec2(700, 500));  // 100 from the top of 600

    auto drag = Translate(Motion(720, 90, 20, -10));
    ASSERT_EQ(drag.size(), 2u);
    EXPECT_EQ(drag[0].type, Type::MouseMove);
    EXPECT_EQ(drag[0].delta, Vec2(20, 10));  // up the screen is up
    EXPECT_EQ(drag[1].type, Type::TouchMoved);
    // 90 from the top of 600 is 510 from the bottom; likewise the movement of -10 became +10.
    EXPECT_EQ(drag[1].position, Vec2(720, 510));

    auto up = Translate(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 720, 90));
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[1].type, Type::TouchEnded);
    // Without the button held, motion is only motion; the right button is no finger.
    EXPECT_EQ(Translate(Motion(10, 10, 1, 1)).size(), 1u);
    EXPECT_EQ(Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10)).size(), 1u);
}

TEST_F(SdlInputTest, ALockedCursorMovesThePointerByMotionWithinTheWindow) {
    // Still unlocked, so the position is taken from the event and gives the locked part a known
    // start.
    Translate(Motion(400, 300, 0, 0));  // at the centre
    input.SetLocked(true);
    // The window reports no position while locked: motion alone moves the pointer.
    Translate(Motion(0, 0, 50, 20));
    // 400 + 50 = 450 across; SDL's 20 down takes y from 300 to 280.
    EXPECT_EQ(input.pointer(), Vec2(450, 280));
    Translate(Motion(0, 0, 5000, -5000));
    // Both sums leave the window, 5450 across and 5280 up, and are held at its edges.
    EXPECT_EQ(input.pointer(), Vec2(800, 600));
    // The press carries its own position (3, 3), which is ignored while locked in favour of the
    // pointer.
    auto down = Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 3));
    EXPECT_EQ(down[1].position, Vec2(800, 600));
}

TEST_F(SdlInputTest, FingersGetSmallIdsThatComeFreeWhenTheyLift) {
    auto a = Translate(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    auto b = Translate(Finger(SDL_FINGERDOWN, 42, 0.75f, 0.0f));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].fingerId, 1);
    // 0.25 of 800 is 200, and half of 600 is 300 from either edge; the second finger is at the
    // very top, so its y is 600.
    EXPECT_EQ(a[0].position, Vec2(200, 300));
    EXPECT_EQ(b[0].fingerId, 2);
    EXPECT_EQ(b[0].position, Vec2(600, 600));
    EXPECT_EQ(Translate(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f))[0].fingerId, 2);
    EXPECT_EQ(Translate(Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f))[0].type, Type::TouchEnded);
    // Finger 9001 has lifted, so its id 1 goes to the newcomer while finger 42 keeps id 2.
    EXPECT_EQ(Translate(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f))[0].fingerId, 1);
    // A finger that was down before the window saw it is ignored until it lifts.
    EXPECT_TRUE(Translate(Finger(SDL_FINGERMOTION, 555, 0.1f, 0.1f)).empty());
}

TEST_F(SdlInputTest, AControllersLeftStickDrivesTheMoveAxesPastItsDeadZone) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL reports up as negative, so the lowest value it can give becomes exactly +1 on the
    // vertical axis.
    e.caxis.value = -32768;  // pushed away from the player
    auto out = Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].axis, InputState::FindAxis("Vertical"));
    EXPECT_FLOAT_EQ(out[0].value, 1);
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = 3000;  // within the dead zone
    // 3000 is about 0.09 of the full range. An event still comes out, with value 0, so that a
    // stick let go brings its axis back to rest.
    EXPECT_FLOAT_EQ(Translate(e)[0].value, 0);
}

}  // namespace
