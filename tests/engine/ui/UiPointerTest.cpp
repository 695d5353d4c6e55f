/*
 * Plays scripted finger touches against widgets on a canvas and checks which widget reacts and
 * how. A test queues touch events through Frame, which steps the engine once, and then reads the
 * outcome from the clicks list, from UiPointer or from the widget itself. The finger id ties a
 * press to its later moves and its lift, so a gesture is spread over several frames under one id.
 * Widgets land under the hud canvas unless a test names another parent.
 */
#include "UiFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPointer.h"

using namespace engine;

namespace {

// A screen at the canvas's reference size, so screen points are canvas points.
class UiPointerTest : public uitest::UiTest {
protected:
    // The hud has to exist before a test calls Widget, which falls back to it as the parent.
    UiPointerTest() : input(engine.Service<InputSystem>()), pointer(engine.Service<UiPointer>()) {
        input.SetScreenSize(1920, 1080);
        hud = &Make("Hud");
        hud->AddComponent<Canvas>();
    }
    template <class W>
    W& Widget(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        GameObject& g = Make(name, parent ? parent : hud);
        // A widget at (300, 300) therefore covers 250 to 350 on both axes; the touch points in the
        // tests are chosen against these edges.
        g.AddComponent<RectTransform>().SetAnchoredPosition(at);  // 100 x 100 around `at`
        return g.AddComponent<W>();
    }
    Button& CountingButton(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        Button& b = Widget<Button>(name, at, parent);
        // The name is captured by value because the parameter is a reference that may be gone by
        // the time the click fires.
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // One frame with these finger events.
    void Frame(const std::function<void(InputScript&)>& events) {
        // The events go into the script before the step, so the same step handles them and a test
        // can check the result right after Frame.
        events(input.Script());
        engine.Step();
    }

    InputSystem& input;
    UiPointer& pointer;
    GameObject* hud = nullptr;
    std::vector<std::string> clicks;
};

// Both ends of the gesture count. The button spans 250 to 350, so a lift at (310, 290) is inside
// and clicks, a lift at x = 600 is outside, and a press at x = 400 misses it even though that
// finger later lifts on it.
TEST_F(UiPointerTest, AButtonClicksWhenTheFingerLiftsInsideItOnly) {
    struct Case {
        const char* what;
        Vec2 down, up;
        bool cancel;
        int clicks;
    } cases[] = {
        {"tap", {300, 300}, {310, 290}, false, 1},
        {"slid off before lifting", {300, 300}, {600, 300}, false, 0},
        {"canceled", {300, 300}, {300, 300}, true, 0},
        {"pressed beside it", {400, 300}, {300, 300}, false, 0},
    };
    CountingButton("Jump", {300, 300});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One button serves all the cases, so the clicks of the case before must not be counted
        // again.
        clicks.clear();
        Frame([&](InputScript& s) { s.TouchBegin(1, c.down); });
        Frame([&](InputScript& s) {
            s.TouchMove(1, c.up);
        });
        Frame([&](InputScript& s) {
            // Either branch ends finger 1, which leaves it free to begin again in the next case.
            if (c.cancel) s.TouchCancel(1);
            else s.TouchEnd(1, c.up);
        });
        EXPECT_EQ(static_cast<int>(clicks.size()), c.clicks);
    }
}

TEST_F(UiPointerTest, TheTopmostWidgetTakesThePressAndGroupsThatLetPressesThroughAreSkipped) {
    CountingButton("Under", {300, 300});
    GameObject& panel = Make("Panel", hud);
    // Over sits at the same point as Under, but inside a panel that was made later, which puts it
    // on top.
    CountingButton("Over", {300, 300}, &panel);
    EXPECT_EQ(pointer.WidgetAt({300, 300})->name(), "Over");
    Frame([](InputScript& s) { s.TouchBegin(1, {300, 300}); });
    EXPECT_TRUE(pointer.IsHeld(*scene().FindObjectByName("Over")));
    Frame([](InputScript& s) { s.TouchEnd(1, {300, 300}); });
    EXPECT_EQ(clicks, std::vector<std::string>{"Over"});

    // The group is on the panel, yet it lets presses through for the button below it too, so the
    // same point now finds Under.
    panel.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(pointer.WidgetAt({300, 300})->name(), "Under");
    panel.SetActive(false);
    // Switching off the hud takes Under away along with the canvas, so nothing is left at the
    // point and the result is null.
    hud->SetActive(false);
    EXPECT_EQ(pointer.WidgetAt({300, 300}), nullptr);
}

TEST_F(UiPointerTest, TwoFingersPressTwoWidgetsAndAToggleFlips) {
    CountingButton("Shoot", {1700, 300});
    Toggle& music = Widget<Toggle>("Music", {300, 300});
    Frame([](InputScript& s) { s.TouchBegin(1, {300, 300}).TouchBegin(2, {1700, 300}); });
    // The fingers lift in the opposite order to their presses, so each lift has to be matched to
    // its widget by finger id and not by order.
    Frame([](InputScript& s) { s.TouchEnd(2, {1700, 300}).TouchEnd(1, {300, 300}); });
    EXPECT_EQ(clicks, std::vector<std::string>{"Shoot"});
    // One tap flips the toggle once, so false here means that it started out on.
    EXPECT_FALSE(music.isOn());
}

// An event trigger differs from a button here: the up event goes to the widget that took the
// press, although the finger lifts at (100, 900), far outside it.
TEST_F(UiPointerTest, AnEventTriggerHearsDownAndUpWhereverTheFingerLifts) {
    EventTrigger& interact = Widget<EventTrigger>("Interact", {1500, 200});
    std::vector<std::string> heard;
    interact.AddEntry(EventTriggerType::PointerDown).callback.AddListener([&] { heard.push_back("down"); });
    interact.AddEntry(EventTriggerType::PointerUp).callback.AddListener([&] { heard.push_back("up"); });
    Frame([](InputScript& s) { s.TouchBegin(3, {1500, 200}); });
    EXPECT_EQ(heard, std::vector<std::string>{"down"});
    Frame([](InputScript& s) { s.TouchEnd(3, {100, 900}); });
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UiPointerTest, AJoystickFollowsItsFingerAndLetsGoWhenItLifts) {
    Joystick& stick = Widget<Joystick>("Joystick", {200, 200});
    Frame([](InputScript& s) { s.TouchBegin(0, {200, 200}); });
    // The widget is 100 wide, so its rim is 50 from the centre; moving from y = 200 to y = 250
    // gives 50 / 50 = 1.
    Frame([](InputScript& s) { s.TouchMove(0, {200, 250}); });  // the rim: full forward
    EXPECT_FLOAT_EQ(stick.Vertical(), 1);
    Frame([](InputScript& s) { s.TouchMove(0, {900, 250}); });  // far off it, still held
    // The finger is now 700 to the right and 50 up, a direction whose horizontal share is about
    // 0.997, hence a lower bound and not an exact value.
    EXPECT_GT(stick.Horizontal(), 0.9f);
    Frame([](InputScript& s) { s.TouchEnd(0, {900, 250}); });
    EXPECT_EQ(stick.Direction(), Vec2(0, 0));
}

TEST_F(UiPointerTest, AWidgetDestroyedWhileHeldIsLetGoQuietly) {
    CountingButton("Buy", {300, 300});
    Frame([](InputScript& s) { s.TouchBegin(1, {300, 300}); });
    scene().Destroy(scene().FindObjectByName("Buy"));
    Frame([](InputScript&) {});  // gone at the end of this frame, the finger still down
    // The finger lifts over the place where the button was; the pointer must have dropped its hold
    // by then, or it would reach for a destroyed object.
    Frame([](InputScript& s) { s.TouchEnd(1, {300, 300}); });
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
