/*
 * Pins down how an InputState turns the events of a frame into key edges, axes, mouse movement and
 * touch phases. A Sample call stands for one frame, and a call with no events is a frame in which
 * nothing new arrives. Tests use the fixture's state through Frame, or build a new InputState per
 * case where cases must not affect one another. Key events take effect in the frame that brings
 * them, while touch events may be held for a later Sample, so the touch tests go on with empty
 * frames after the last event.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Samples one frame per call, with the given events.
class InputStateTest : public ::testing::Test {
protected:
    // Called without an argument, this samples an empty frame, which makes edges lapse and lets
    // waiting touch events come forward.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        std::vector<InputEvent> v(events);
        state.Sample(v);
    }
    // The count check does not stop the test: with no touch, GetTouch(0) still runs and throws
    // std::out_of_range. Callers read the returned reference before the next Sample.
    const Touch& OnlyTouch() {
        EXPECT_EQ(state.touchCount(), 1);
        return state.GetTouch(0);
    }

    InputState state;
};

// Expected answers of GetKey, GetKeyDown and GetKeyUp in that order, so {false, true, true} is a
// key pressed and released inside one frame.
struct KeyFlags {
    bool held, down, up;
};

// The frame number is only a label for failure messages; it does not affect what is queried.
void ExpectKey(const InputState& s, KeyCode k, KeyFlags f, int frame) {
    EXPECT_EQ(s.GetKey(k), f.held) << "held, frame " << frame;
    EXPECT_EQ(s.GetKeyDown(k), f.down) << "down, frame " << frame;
    EXPECT_EQ(s.GetKeyUp(k), f.up) << "up, frame " << frame;
}

// Down is set in frame 1 alone, held lasts through frames 1 to 3, and up is set in frame 4 alone.
// Frame 5 shows that the up edge lapses without a further event.
TEST_F(InputStateTest, KeyEdgesLastExactlyOneFrameAndHeldLastsUntilRelease) {
    Frame({InputEvent::KeyDown(KeyCode::E)});
    ExpectKey(state, KeyCode::E, {true, true, false}, 1);
    Frame();
    ExpectKey(state, KeyCode::E, {true, false, false}, 2);
    Frame({InputEvent::KeyDown(KeyCode::E)});  // the keyboard's repeat is no new press
    ExpectKey(state, KeyCode::E, {true, false, false}, 3);
    Frame({InputEvent::KeyUp(KeyCode::E)});
    ExpectKey(state, KeyCode::E, {false, false, true}, 4);
    Frame();
    ExpectKey(state, KeyCode::E, {false, false, false}, 5);
    EXPECT_FALSE(state.GetKey(KeyCode::R));
}

TEST_F(InputStateTest, PressAndReleaseWithinOneFrameGiveBothEdges) {
    // Held tells the state after the frame's last event, so it is false here. Edges found by
    // comparing held between two frames would miss this press altogether.
    Frame({InputEvent::KeyDown(KeyCode::Tab), InputEvent::KeyUp(KeyCode::Tab)});
    ExpectKey(state, KeyCode::Tab, {false, true, true}, 1);
    Frame();
    ExpectKey(state, KeyCode::Tab, {false, false, false}, 2);
}

TEST_F(InputStateTest, ReleaseOfAKeyNotHeldIsNoEdge) {
    // An up edge needs a key that was held before the release.
    Frame({InputEvent::KeyUp(KeyCode::R)});
    ExpectKey(state, KeyCode::R, {false, false, false}, 1);
}

TEST_F(InputStateTest, HorizontalAndVerticalFollowTheirKeys) {
    struct Case {
        std::vector<KeyCode> held;
        float horizontal, vertical;
    };
    // Opposite keys cancel, and two keys for one direction do not add up: D with RightArrow gives
    // 1, not 2. The axes are independent, so D with W gives 1 on both, without shortening the
    // diagonal.
    const std::vector<Case> cases = {
        {{}, 0, 0},
        {{KeyCode::D}, 1, 0},
        {{KeyCode::RightArrow}, 1, 0},
        {{KeyCode::A}, -1, 0},
        {{KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::A, KeyCode::D}, 0, 0},
        {{KeyCode::LeftArrow, KeyCode::D}, 0, 0},
        {{KeyCode::D, KeyCode::RightArrow}, 1, 0},
        {{KeyCode::W}, 0, 1},
        {{KeyCode::UpArrow}, 0, 1},
        {{KeyCode::S}, 0, -1},
        {{KeyCode::DownArrow}, 0, -1},
        {{KeyCode::W, KeyCode::S}, 0, 0},
        {{KeyCode::D, KeyCode::W}, 1, 1},
        {{KeyCode::A, KeyCode::DownArrow}, -1, -1},
    };
    for (const Case& c : cases) {
        InputState s;
        std::vector<InputEvent> down;
        for (KeyCode k : c.held) down.push_back(InputEvent::KeyDown(k));
        s.Sample(down);
        s.Sample({});  // held, not only in the frame of the press
        EXPECT_EQ(s.GetAxis("Horizontal"), c.horizontal) << "case with " << c.held.size() << " keys";
        EXPECT_EQ(s.GetAxis("Vertical"), c.vertical) << "case with " << c.held.size() << " keys";
    }
}

TEST_F(InputStateTest, AnalogueAxisValueHoldsAndTheLargerInputWins) {
    Frame({InputEvent::AxisValue("Horizontal", 0.5f)});
    EXPECT_EQ(state.GetAxis("Horizontal"), 0.5f);
    Frame();
    EXPECT_EQ(state.GetAxis("Horizontal"), 0.5f);
    Frame({InputEvent::KeyDown(KeyCode::A)});
    // Larger means larger in size, not in value: the key's -1 beats the stored 0.5.
    EXPECT_EQ(state.GetAxis("Horizontal"), -1.0f);
    // Both sources are cleared in one frame, the key by its release and the stored value by a new
    // one, so 0 is left.
    Frame({InputEvent::KeyUp(KeyCode::A), InputEvent::AxisValue("Horizontal", 0)});
    EXPECT_EQ(state.GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(state.GetAxis("Vertical"), 0.0f);
}

TEST_F(InputStateTest, MouseAxesAreThisFrameMovementAndWheel) {
    // Sets the position that the next frame's movement is measured from.
    Frame({InputEvent::MouseMove({100, 100})});
    Frame({InputEvent::MouseMove({104, 90}), InputEvent::MouseMove({110, 80}), InputEvent::MouseWheel(1)});
    // Movement spans the whole frame: (100, 100) to (110, 80) is (10, -20), and the axes give a
    // tenth of it, 1 and -2. One wheel step is 0.1 on the axis but a full 1 in mouseScrollDelta.
    EXPECT_FLOAT_EQ(state.GetAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(state.GetAxis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(state.GetAxis("Mouse ScrollWheel"), 0.1f);
    EXPECT_EQ(state.mousePosition(), Vec2(110, 80));
    EXPECT_EQ(state.mouseScrollDelta(), Vec2(0, 1));

    Frame();
    // Movement and wheel return to zero in a frame without events, while the position stays.
    EXPECT_EQ(state.GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(state.GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(state.mousePosition(), Vec2(110, 80));

    // A locked cursor reports movement without moving.
    Frame({InputEvent::MouseMove({110, 80}, {-30, 0}), InputEvent::MouseWheel(-2)});
    // The second argument of MouseMove gives the movement itself: the position is still (110, 80),
    // yet -30 gives -3.
    EXPECT_FLOAT_EQ(state.GetAxis("Mouse X"), -3.0f);
    EXPECT_FLOAT_EQ(state.GetAxis("Mouse ScrollWheel"), -0.2f);
}

TEST_F(InputStateTest, JumpButtonAndMouseButtonsAreKeys) {
    Frame({InputEvent::KeyDown(KeyCode::Space), InputEvent::MouseButtonDown(1)});
    EXPECT_TRUE(state.GetButton("Jump"));
    EXPECT_TRUE(state.GetButtonDown("Jump"));
    EXPECT_TRUE(state.GetMouseButtonDown(1));
    EXPECT_FALSE(state.GetMouseButton(0));
    Frame({InputEvent::KeyUp(KeyCode::Space), InputEvent::MouseButtonUp(1)});
    EXPECT_FALSE(state.GetButton("Jump"));
    EXPECT_TRUE(state.GetButtonUp("Jump"));
    EXPECT_TRUE(state.GetMouseButtonUp(1));
}

TEST_F(InputStateTest, UnknownNamesAndBadIndicesThrowNamingThem) {
    Frame();
    try {
        // The misspelt name matches no axis, and the message has to quote it so that the typing
        // error can be found.
        state.GetAxis("Horizonal");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"Horizonal\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(state.GetButton("Fire1"), std::invalid_argument);
    EXPECT_THROW(state.GetMouseButton(3), std::invalid_argument);
    EXPECT_THROW(state.GetTouch(0), std::out_of_range);
    // These throw while the event is being made, before there is anything to sample. kKeyCodeCount
    // itself is already out of range as a key.
    EXPECT_THROW(InputEvent::AxisValue("Wheel", 1), std::invalid_argument);
    EXPECT_THROW(InputEvent::KeyDown(KeyCode::None), std::invalid_argument);
    EXPECT_THROW(InputEvent::KeyDown(static_cast<KeyCode>(kKeyCodeCount)), std::invalid_argument);
    EXPECT_THROW(InputEvent::MouseButtonDown(-1), std::invalid_argument);
    // Asking about None is allowed and answers false, unlike making an event for it.
    EXPECT_FALSE(state.GetKey(KeyCode::None));
}

TEST_F(InputStateTest, TouchGoesThroughItsPhasesWithMovementSinceTheLastFrame) {
    struct Step {
        std::vector<InputEvent> events;
        TouchPhase phase;
        Vec2 position, delta;
    };
    // Two moves in one frame merge into one Moved phase: (600, 300) to (625, 305) gives (25, 5). A
    // move to the place where the finger already is counts as Stationary. The end brings its own
    // position, hence the last delta of (5, -5).
    const std::vector<Step> steps = {
        {{InputEvent::TouchBegan(7, {600, 300})}, TouchPhase::Began, {600, 300}, {0, 0}},
        {{InputEvent::TouchMoved(7, {610, 290}), InputEvent::TouchMoved(7, {625, 305})}, TouchPhase::Moved, {625, 305}, {25, 5}},
        {{}, TouchPhase::Stationary, {625, 305}, {0, 0}},
        {{InputEvent::TouchMoved(7, {625, 305})}, TouchPhase::Stationary, {625, 305}, {0, 0}},
        {{InputEvent::TouchEnded(7, {630, 300})}, TouchPhase::Ended, {630, 300}, {5, -5}},
    };
    // The steps share one state and must run in order, since each delta starts from the position
    // the step before left.
    for (size_t i = 0; i < steps.size(); ++i) {
        state.Sample(steps[i].events);
        const Touch& t = OnlyTouch();
        EXPECT_EQ(t.fingerId, 7) << "step " << i;
        EXPECT_EQ(t.phase, steps[i].phase) << "step " << i;
        EXPECT_EQ(t.position, steps[i].position) << "step " << i;
        EXPECT_EQ(t.deltaPosition, steps[i].delta) << "step " << i;
    }
    // An ended touch is still listed in the frame of its end and goes with the next Sample.
    Frame();
    EXPECT_EQ(state.touchCount(), 0);
}

TEST_F(InputStateTest, CanceledTouchKeepsItsLastPosition) {
    Frame({InputEvent::TouchBegan(1, {10, 20})});
    Frame({InputEvent::TouchCanceled(1)});
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Canceled);
    EXPECT_EQ(OnlyTouch().position, Vec2(10, 20));
    Frame();
    EXPECT_EQ(state.touchCount(), 0);
}

// A finger shows one phase per frame; what would be a second phase waits a frame.
TEST_F(InputStateTest, EventsWithinOneFrameAreSpreadSoNoPhaseIsLost) {
    struct Case {
        const char* name;
        std::vector<InputEvent> events;
        std::vector<TouchPhase> phases;  // of finger 1, frame by frame
    };
    const std::vector<Case> cases = {
        {"tap", {InputEvent::TouchBegan(1, {5, 5}), InputEvent::TouchEnded(1, {5, 5})},
         {TouchPhase::Began, TouchPhase::Ended}},
        {"begin and move", {InputEvent::TouchBegan(1, {5, 5}), InputEvent::TouchMoved(1, {15, 5})},
         {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary}},
        {"swipe", {InputEvent::TouchBegan(1, {5, 5}), InputEvent::TouchMoved(1, {15, 5}), InputEvent::TouchEnded(1)},
         {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}},
        {"begin and cancel", {InputEvent::TouchBegan(1, {5, 5}), InputEvent::TouchCanceled(1)},
         {TouchPhase::Began, TouchPhase::Canceled}},
    };
    for (const Case& c : cases) {
        InputState s;
        s.Sample(c.events);
        for (size_t f = 0; f < c.phases.size(); ++f) {
            // The events go in once, before the loop, so later phases can come only from events
            // held back.
            if (f > 0) s.Sample({});
            ASSERT_EQ(s.touchCount(), 1) << c.name << ", frame " << f;
            EXPECT_EQ(s.GetTouch(0).phase, c.phases[f]) << c.name << ", frame " << f;
            // The delayed move still reports its full distance, (5, 5) to (15, 5), in the frame
            // that shows it.
            if (c.phases[f] == TouchPhase::Moved) {
                EXPECT_EQ(s.GetTouch(0).deltaPosition, Vec2(10, 0)) << c.name;
            }
        }
        s.Sample({});
        // A finger last seen as Stationary is still down and stays listed; the others have ended
        // or been canceled and are gone by now.
        const int left = c.phases.back() == TouchPhase::Stationary ? 1 : 0;
        EXPECT_EQ(s.touchCount(), left) << c.name;
    }
}

TEST_F(InputStateTest, AFingerLiftedAndPutDownInOneFrameEndsThenBeginsAgain) {
    Frame({InputEvent::TouchBegan(3, {100, 100})});
    // The end shows first, at the old position since it brings none. The new touch waits one frame
    // and its move another, so the delta is (5, 0) from the new start and not the jump from (100,
    // 100).
    Frame({InputEvent::TouchEnded(3), InputEvent::TouchBegan(3, {900, 500}), InputEvent::TouchMoved(3, {905, 500})});
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Ended);
    EXPECT_EQ(OnlyTouch().position, Vec2(100, 100));
    Frame();
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Began);
    EXPECT_EQ(OnlyTouch().position, Vec2(900, 500));
    Frame();
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Moved);
    EXPECT_EQ(OnlyTouch().deltaPosition, Vec2(5, 0));
}

TEST_F(InputStateTest, TouchesKeepTheOrderTheyBeganInAndStrayEventsAreIgnored) {
    Frame({InputEvent::TouchBegan(4, {1, 1}), InputEvent::TouchBegan(2, {2, 2})});
    // Fingers 5 and 6 never began, so their events add no touch; only finger 9 joins, at the end.
    Frame({InputEvent::TouchBegan(9, {3, 3}), InputEvent::TouchMoved(5, {0, 0}), InputEvent::TouchEnded(6)});
    ASSERT_EQ(state.touchCount(), 3);
    EXPECT_EQ(state.GetTouch(0).fingerId, 4);
    EXPECT_EQ(state.GetTouch(1).fingerId, 2);
    EXPECT_EQ(state.GetTouch(2).fingerId, 9);
    EXPECT_EQ(state.GetTouch(1).phase, TouchPhase::Stationary);

    // The first frame still lists finger 4 as Ended. The second drops it, and fingers 2 and 9 move
    // down to indices 0 and 1.
    Frame({InputEvent::TouchEnded(4)});
    Frame();
    ASSERT_EQ(state.touchCount(), 2);
    EXPECT_EQ(state.GetTouch(0).fingerId, 2);
    EXPECT_EQ(state.GetTouch(1).fingerId, 9);
}

TEST_F(InputStateTest, KeysAreNotHeldBackByWaitingTouches) {
    // The key event comes last in the list, behind a touch end that has to wait, and still counts
    // in this frame.
    Frame({InputEvent::TouchBegan(1, {5, 5}), InputEvent::TouchEnded(1), InputEvent::KeyDown(KeyCode::E)});
    EXPECT_TRUE(state.GetKeyDown(KeyCode::E));
    Frame();
    EXPECT_FALSE(state.GetKeyDown(KeyCode::E));
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace engine
