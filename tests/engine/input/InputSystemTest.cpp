/*
 * Runs input through a whole Engine and checks what a component sees in its Update when events are
 * scripted or posted. The probe adds one record per frame, so an index into its records is the
 * frame number used in the expectations. Scripted events are placed by a cursor counted from the
 * next frame to run, while posted ones wait for the next step. The remaining tests cover refused
 * events, cursor and screen settings, and a scene load.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Writes down what the game's per-frame code sees through the facade.
class InputProbe : public Component {
    ENGINE_TYPE(InputProbe)
public:
    struct Seen {
        bool eDown, eHeld, eUp, jumpDown;
        float horizontal;
        int touches;
    };
    std::vector<Seen> frames;

protected:
    void Update() override {
        frames.push_back({Input::GetKeyDown(KeyCode::E), Input::GetKey(KeyCode::E), Input::GetKeyUp(KeyCode::E),
                          Input::GetButtonDown("Jump"), Input::GetAxis("Horizontal"), Input::touchCount()});
    }
};

ENGINE_DEFINE_TYPE(InputProbe, Component) {}

class InputSystemTest : public ::testing::Test {
protected:
    InputSystemTest()
        : input(engine.Service<InputSystem>()),
          probe(engine.scene().CreateGameObject("Probe").AddComponent<InputProbe>()) {}

    // Must stay declared before the two references: members are built in this order, and both
    // references are obtained from the engine.
    Engine engine;
    InputSystem& input;
    InputProbe& probe;
};

TEST_F(InputSystemTest, ScriptedKeysReachComponentsInTheirFramesOnly) {
    // Then(3) moves the cursor from frame 0 to frame 3, so the key is held in frames 0 to 2 and
    // its up edge falls in frame 3.
    input.Script().KeyDown(KeyCode::E).Then(3).KeyUp(KeyCode::E);
    engine.RunFrames(5);
    ASSERT_EQ(probe.frames.size(), 5u);
    const bool down[] = {true, false, false, false, false};
    const bool held[] = {true, true, true, false, false};
    const bool up[] = {false, false, false, true, false};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(probe.frames[i].eDown, down[i]) << "frame " << i;
        EXPECT_EQ(probe.frames[i].eHeld, held[i]) << "frame " << i;
        EXPECT_EQ(probe.frames[i].eUp, up[i]) << "frame " << i;
    }
    EXPECT_TRUE(input.Script().empty());
}

TEST_F(InputSystemTest, ScriptCursorKeepsPointingAtTheSameFrame) {
    InputScript& s = input.Script();
    s.At(2).Tap(KeyCode::Space);
    engine.Step();
    // One frame has been taken, so the cursor drops from 2 to 1 and still means frame 2 of the
    // run.
    EXPECT_EQ(s.cursor(), 1);
    s.KeyDown(KeyCode::D);  // lands in the frame of the tap, not one later
    engine.Step();
    engine.Step();
    engine.Step();
    ASSERT_EQ(probe.frames.size(), 4u);
    EXPECT_FALSE(probe.frames[1].jumpDown);
    EXPECT_TRUE(probe.frames[2].jumpDown);
    EXPECT_EQ(probe.frames[2].horizontal, 1.0f);
    EXPECT_FALSE(probe.frames[3].jumpDown);
    EXPECT_FALSE(input.state().GetButton("Jump"));
}

TEST_F(InputSystemTest, ScriptPostingWhileItPlaysKeepsEveryFrameInPlace) {
    InputScript& s = input.Script();
    s.KeyDown(KeyCode::E).At(2).KeyUp(KeyCode::E);
    engine.Step();
    s.At(3).Tap(KeyCode::Space);  // past the frames held so far: the taken frame's room is used again
    // After one step, At(3) means frame 4 of the run, where the press of Space is expected. The
    // five pending frames are positions 0 to 4, one beyond that press.
    EXPECT_EQ(s.pendingFrames(), 5);
    engine.RunFrames(5);
    ASSERT_EQ(probe.frames.size(), 6u);
    // One step and then five make six frames. The release placed before the first step must still
    // fall in frame 2.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(probe.frames[i].eDown, i == 0) << "frame " << i;
        EXPECT_EQ(probe.frames[i].eUp, i == 2) << "frame " << i;
        EXPECT_EQ(probe.frames[i].jumpDown, i == 4) << "frame " << i;
    }
    EXPECT_TRUE(s.empty());
}

TEST_F(InputSystemTest, PostedEventsWaitForTheNextSampling) {
    engine.Step();
    input.Post(InputEvent::KeyDown(KeyCode::E));
    input.Post(InputEvent::TouchBegan(0, {1500, 400}));
    // Post only queues, so between steps the facade still answers from the last sampling.
    EXPECT_FALSE(Input::GetKey(KeyCode::E));
    EXPECT_EQ(Input::touchCount(), 0);
    engine.Step();
    EXPECT_TRUE(probe.frames.back().eDown);
    EXPECT_EQ(probe.frames.back().touches, 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(1500, 400));
}

TEST_F(InputSystemTest, EventsThatNameNothingAreRefused) {
    // Filling in the fields by hand goes round KeyDown, which refuses None itself, so this shows
    // that both Post functions check the event too.
    InputEvent bad;
    bad.type = InputEvent::Type::KeyDown;
    bad.key = KeyCode::None;
    EXPECT_THROW(input.Post(bad), std::invalid_argument);
    EXPECT_THROW(input.Script().Post(bad), std::invalid_argument);
    EXPECT_THROW(input.Script().Axis("Throttle", 1), std::invalid_argument);
    // A refused event leaves nothing behind in the script.
    EXPECT_TRUE(input.Script().empty());
}

TEST_F(InputSystemTest, CursorLockAndScreenSizeAreStateTheGameSetsAndReads) {
    EXPECT_EQ(Input::cursorLockMode(), CursorLockMode::None);
    Input::SetCursorLockMode(CursorLockMode::Locked);
    engine.Step();
    EXPECT_EQ(input.cursorLockMode(), CursorLockMode::Locked);
    Input::SetCursorLockMode(CursorLockMode::Confined);
    // The new mode can be read at once, without a step in between.
    EXPECT_EQ(Input::cursorLockMode(), CursorLockMode::Confined);

    EXPECT_EQ(Input::screenWidth(), 1920);
    EXPECT_EQ(Input::screenHeight(), 1080);
    input.SetScreenSize(1081, 720);
    EXPECT_EQ(Input::screenWidth(), 1081);
    EXPECT_EQ(Input::screenHeight(), 720);
    EXPECT_THROW(input.SetScreenSize(0, 720), std::invalid_argument);
    // A refused size leaves the earlier one in place.
    EXPECT_EQ(Input::screenWidth(), 1081);
}

TEST_F(InputSystemTest, InputStateOutlivesASceneReload) {
    engine.RegisterScene("Level", [](Scene&) {});
    input.Script().KeyDown(KeyCode::W);
    engine.Step();
    engine.LoadScene("Level");
    engine.Step();
    // W was never released, so it still counts as held. The check uses the facade and not the
    // probe, which was made in the scene before the load.
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
}

}  // namespace
}  // namespace engine
