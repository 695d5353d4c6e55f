/*
 * Plays scripted touches and button clicks against the player's controller and checks the yaw of
 * the root, the pitch of the camera and the state of the held item. A script queues touch events,
 * with Then() moving on to the next frame, and nothing happens until Frames() runs them, so the
 * frame count has to cover the steps queued. Expected angles are pixels times kDegreesPerPixel. A
 * last test loads scene documents that each lack one control and expects the loader to point at
 * the missing field.
 */
#include "game/player/PlayerController.h"

#include "../items/ItemsFixture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/input/Input.h"

namespace {

class PlayerControllerTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        // The buttons are created and linked by name while the batch is open, so the controller
        // has its controls before activation.
        engine::Scene::ActivationBatch batch(scene());
        engine::Transform* mobile = &Object("MobileUI").transform();
        for (const char* name : {"jumpButton", "dropButton", "shootButton", "reloadButton"}) {
            Ui(name, mobile).AddComponent<engine::Button>();
            Field(*playerController, name, name);
        }
        Field(*playerController, "mobileCameraSens", 12);  // replaced by 3 at start
        // A tilt on all three axes gives the levelling at start something to undo; from a level
        // view that test would prove nothing.
        Object("Look").transform().SetLocalEulerAngles({10, 20, 5});
        Object("MobileUI").SetActive(true);
        // The odd width pins down the rounding: 1081 / 2 gives 540 in whole pixels, and a touch at
        // 540 does not count as right of the middle.
        engine.Service<engine::InputSystem>().SetScreenSize(1081, 600);  // half width 540
        Own({bag, revolver, rifle}, revolver);
    }
    engine::InputScript& Script() { return engine.Service<engine::InputSystem>().Script(); }
    float Yaw() const { return player->eulerAngles().y; }
    void Press(const char* button) { engine::UiInput::Click(*Object(button).GetComponent<engine::Button>()); }

    // This comes to 0.375 degrees a pixel, so a drag of 10 pixels turns the view by 3.75 degrees.
    static constexpr float kDegreesPerPixel = 3 * kFrame;  // sensitivity 3 at 1/8 s frames
};

TEST_F(PlayerControllerTest, StartingLocksTheCursorAndLevelsTheView) {
    Frames(1);
    EXPECT_EQ(engine::Input::cursorLockMode(), engine::CursorLockMode::Locked);
    EXPECT_NEAR(glm::dot(Object("Look").transform().localRotation(), engine::IdentityQuat()), 1.0f, 1e-6f);
}

TEST_F(PlayerControllerTest, ARightHalfDragTurnsTheRootAndTiltsTheCamera) {
    Frames(1);
    Script().TouchBegin(1, {800, 300}).Then().TouchMove(1, {810, 304});
    Frames(2);
    EXPECT_NEAR(Yaw(), 10 * kDegreesPerPixel, 1e-3f);  // right: turns right
    EXPECT_NEAR(playerController->pitch(), -4 * kDegreesPerPixel, 1e-4f);  // up: raises the view
    // Euler angles are read back in the range 0 to 360, so the pitch of -1.5 appears as 358.5.
    EXPECT_NEAR(Object("Look").transform().localEulerAngles().x, 360 - 4 * kDegreesPerPixel, 1e-3f);
}

TEST_F(PlayerControllerTest, OnlyTouchesRightOfTheMiddleLook) {
    struct Case {
        const char* name;
        float x0, x1;
        float yaw;
    };
    const Case cases[] = {
        {"left half", 100, 110, 0},
        {"exactly at half the width", 540, 540, 0},
        {"just right of it", 541, 551, 10 * kDegreesPerPixel},
    };
    Frames(1);
    // Each case uses a new finger id, because a tracked id can outlive its touch and would carry
    // over into the next case.
    int finger = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->SetEulerAngles({0, 0, 0});
        // The second case begins at 540 and moves to 550, past the middle, and still must not
        // turn: where the touch began decides.
        Script().TouchBegin(finger, {c.x0, 300}).Then().TouchMove(finger, {c.x0 + 10, 300}).Then().TouchEnd(finger);
        Frames(3);
        EXPECT_NEAR(Yaw(), c.yaw, 1e-3f);
        ++finger;
    }
}

TEST_F(PlayerControllerTest, TheLookFollowsOneFingerAndANewOneOnTheRightTakesOver) {
    Frames(1);
    Script().TouchBegin(1, {700, 300}).Then().TouchBegin(2, {900, 300}).Then().TouchMove(1, {760, 300}).TouchMove(2, {910, 300});
    Frames(3);
    EXPECT_EQ(playerController->lookFinger(), 2);
    // Counting both fingers would give 70 pixels, or 26.25 degrees, instead of 3.75.
    EXPECT_NEAR(Yaw(), 10 * kDegreesPerPixel, 1e-3f);  // the first finger's 60 px are ignored

    // The tracked finger slides left and is lifted there: its id stays, and the same id
    // coming back on the right turns the view again without beginning there.
    player->SetEulerAngles({0, 0, 0});
    Script().TouchMove(2, {300, 300}).Then().TouchEnd(2, {300, 300}).Then().TouchBegin(2, {200, 300}).Then().TouchMove(2, {600, 300}).Then().TouchMove(2, {610, 300});
    Frames(5);
    EXPECT_EQ(playerController->lookFinger(), 2);
    // The slide from 910 to 300 adds nothing because it ends on the left half. The sum is 410 *
    // 0.375 = 153.75 degrees, below 180, so the yaw reads back without wrapping.
    EXPECT_NEAR(Yaw(), 410 * kDegreesPerPixel, 1e-3f);  // 400 px onto the right half, then 10
}

TEST_F(PlayerControllerTest, ThePitchStopsAtNinetyDegreesAndComesBackAtOnce) {
    Frames(1);
    // Upwards 400 pixels would be -150 degrees, well past the limit.
    Script().TouchBegin(1, {800, 100}).Then().TouchMove(1, {800, 500});
    Frames(2);
    EXPECT_FLOAT_EQ(playerController->pitch(), -90.0f);
    Script().TouchMove(1, {800, 490});
    Frames(1);
    // The excess must be dropped and not stored: from a stored -150 the way back of 3.75 degrees
    // would still show -90 instead of -86.25.
    EXPECT_NEAR(playerController->pitch(), -90 + 10 * kDegreesPerPixel, 1e-3f);
}

TEST_F(PlayerControllerTest, NoTurningWithoutGameTimeOrWhileSwitchedOff) {
    Frames(1);
    engine::Time::SetTimeScale(0);
    Script().TouchBegin(1, {800, 300}).Then().TouchMove(1, {900, 300}).Then().TouchEnd(1);
    Frames(3);
    // Time runs again before the checks, and the second half needs it too, since it would pass for
    // the wrong reason with time stopped.
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4f);
    EXPECT_EQ(playerController->lookFinger(), -1);  // the lift counts while paused

    Script().TouchBegin(3, {800, 300});
    Frames(1);
    playerController->SetEnabled(false);
    Script().TouchMove(3, {900, 300}).Then().TouchEnd(3);
    Frames(2);
    // No frame runs between switching on and the checks, so the finger must be forgotten by the
    // switching itself and not by a later update.
    playerController->SetEnabled(true);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4f);
    EXPECT_EQ(playerController->lookFinger(), -1);  // a finger lifted while off is forgotten
}

TEST_F(PlayerControllerTest, TheButtonsUseTheHeldItem) {
    // With an empty reserve the reload has nothing to put in, so the count stays at 5 before and
    // after the run.
    GameData::revolverAmmo = 0;
    Frames(1);
    Press("shootButton");
    EXPECT_EQ(revolver->currentAmmo, 5);
    Press("reloadButton");  // no test of the reserve: the run marks the gun and changes nothing
    EXPECT_TRUE(revolver->isReloading);
    Seconds(1.125f);
    EXPECT_FALSE(revolver->isReloading);
    EXPECT_EQ(revolver->currentAmmo, 5);

    Click(*bag);
    selection->inventory = {InteractableObject::Type::Coal};
    Press("dropButton");
    EXPECT_TRUE(selection->inventory.empty());
    Press("reloadButton");  // the bag has no gun: nothing
    // With no item in hand the two presses have no result to compare; the test passes if they
    // return normally.
    itemHolder->currentItem = nullptr;
    Press("shootButton");
    Press("dropButton");
}

}  // namespace

namespace {

// A scene file that leaves out one of the controls is refused when it loads.
TEST_F(GameFixture, PlayerControllersInSceneFilesNeedEveryControl) {
    const char* fields[] = {"pcControllerUI", "mobileControllerUI", "joystickRect", "jumpButton",
                            "interactionButton", "dropButton", "shootButton", "reloadButton"};
    engine::Json complete = engine::Json::object();
    // One object with a RectTransform and a Button can stand for all eight references, so the only
    // thing wrong with a document is the field taken out.
    for (const char* f : fields) complete[f] = "ui";
    for (const char* left : fields) {
        SCOPED_TRACE(left);
        engine::Json given = complete;
        given.erase(left);
        const engine::Json doc = {
            {"objects",
             {{{"name", "Ui"}, {"id", "ui"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Button"}}}}},
              {{"name", "Look"}, {"components", {{{"type", "PlayerController"}, {"fields", given}}}}}}}};
        try {
            engine::SceneLoader::LoadJson(scene(), doc, "controls.json");
            // This records a failure without leaving the loop, so the remaining fields are still
            // tried.
            ADD_FAILURE() << "loaded";
        } catch (const engine::SceneError& e) {
            EXPECT_EQ(e.pointer(), "/objects/1/components/0/fields/" + std::string(left));
        }
    }
}

}  // namespace
