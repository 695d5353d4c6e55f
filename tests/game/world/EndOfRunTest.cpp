// The finish line and what it switches: the win menu, the win music, the controls.
#include "game/world/FinishTrigger.h"

#include "../WorldFixture.h"
#include "NoReferences.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"
#include "game/hud/WinMenu.h"

using namespace engine;

namespace {

// Places the player five units short of a trigger box, with a hidden win menu and a win clip
// ready, so that a test only has to move the player to end the run.
class EndOfRun : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine.Service<PhysicsWorld>();
        BuildTrain();
        winMenu = &Make("WinMenu", &hudManager->transform());
        // Hidden from the start, so a test that finds it active knows that something switched it
        // on.
        winMenu->SetActive(false);
        Set(*hudManager, "winMenu", &winMenu->transform());
        winClip = AudioClip::Create("win", 3);
        NoReferences ctx;
        // The field is loaded from the name the clip was just created under. The win test compares
        // the playing clip with winClip, so both names must stay the same.
        SoundManager::StaticType().FindField("winSound")->load(*soundManager, Json("win"), ctx);

        // The player's body: a small sphere on a kinematic body, so that triggers see it.
        player->SetPosition({0, 0.5f, -5});
        auto& body = player->gameObject().AddComponent<Rigidbody>();
        body.SetIsKinematic(true);
        player->gameObject().AddComponent<SphereCollider>();

        GameObject& line = Make("FinishLine");
        line.transform().SetPosition({0, 0.5f, 0});
        line.AddComponent<BoxCollider>().SetIsTrigger(true);
        finish = &Add<FinishTrigger>(line);
        Frames(1);
    }
    // Sets the player down at the centre of the line instead of sweeping it through, then plays
    // two frames for the trigger to be noticed and handled.
    void CrossTheLine() {
        player->SetPosition({0, 0.5f, 0});
        Frames(2);
    }

    GameObject* winMenu = nullptr;
    AudioClip winClip;
    FinishTrigger* finish = nullptr;
};

TEST_F(EndOfRun, ThePlayerCrossingTheLineWinsTheRun) {
    LogCapture log;
    GameObject& gauge = fuelBar->gameObject();  // a direct child of the HUD, shown until now
    ASSERT_TRUE(gauge.activeSelf());
    // Switched on by hand, so that finding it disabled after the finish proves a change and not
    // just its earlier state.
    playerController->SetEnabled(true);
    CrossTheLine();
    // The player stays on the line while the two frames play, yet one event is expected: arriving
    // counts, standing there does not.
    EXPECT_EQ(log.Count("[AnalyticsManager][ReportEvent] Event game_finished reported"), 1);
    EXPECT_FALSE(gauge.activeSelf());
    EXPECT_TRUE(winMenu->activeSelf());
    EXPECT_EQ(Input::cursorLockMode(), CursorLockMode::Confined);
    EXPECT_EQ(music->clip(), winClip);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(controller->enabled());
    EXPECT_FALSE(playerController->enabled());
    EXPECT_FALSE(itemHolder->enabled());
    EXPECT_FALSE(trainManager->cantMove);  // the train is not stopped

    // Leaving and coming back repeats everything.
    player->SetPosition({0, 0.5f, -5});
    Frames(2);
    // Hidden again, or the last check would pass on what the first crossing left behind. The log
    // is not cleared, so its count goes from 1 to 2.
    winMenu->SetActive(false);
    CrossTheLine();
    EXPECT_EQ(log.Count("Event game_finished reported"), 2);
    EXPECT_TRUE(winMenu->activeSelf());
}

TEST_F(EndOfRun, OnlyThePlayerCounts) {
    LogCapture log;
    // The same body takes the same path as in the winning test, so the tag is what makes the
    // difference.
    player->gameObject().SetTag("Untagged");
    CrossTheLine();
    EXPECT_EQ(log.Count("game_finished"), 0);
    EXPECT_FALSE(winMenu->activeSelf());
}

TEST_F(EndOfRun, TheControlsComeBackWithEnableControl) {
    gameManager->DisableControl();
    gameManager->EnableControl();
    EXPECT_TRUE(controller->enabled());
    EXPECT_TRUE(playerController->enabled());
    EXPECT_TRUE(itemHolder->enabled());
}

TEST_F(EndOfRun, TheWinMenusButtonStartsANewGameByTheScenesName) {
    int builds = 0;
    // The builder runs for each load of "Ride", so builds counts loads. A second run after the
    // click shows that the button loaded the same scene again by its name.
    engine.RegisterScene("Ride", [&](Scene& s) {
        ++builds;
        GameObject& menu = s.CreateGameObject("WinMenu");
        auto& newGame = s.CreateGameObject("NewGame", &menu.transform()).AddComponent<Button>();
        Set(menu.AddComponent<WinMenu>(), "newGameButton", &newGame);
    });
    engine.LoadScene("Ride");
    Frames(1);
    ASSERT_EQ(builds, 1);
    UiInput::Click(*scene().FindObjectByName("NewGame")->GetComponent<Button>());
    EXPECT_EQ(builds, 1);  // at the end of the frame
    Frames(1);
    EXPECT_EQ(builds, 2);
}

}  // namespace
