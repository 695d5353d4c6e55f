/*
 * Checks how the host bridge stops the game while it is hidden or showing an advertisement, and
 * how it starts it again. A test sets isHidden or isAds and calls SetSound(), which acts on the
 * flags as they are at that moment; frames then have to run, because time stops one frame later
 * and resumes after two. Mixer requests are recorded as a snapshot name and a transition time, and
 * are cleared first so that only the test's own remain.
 */
#include "game/services/BridgeManager.h"

#include "../settings/SettingsFixture.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

class Bridge : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        BuildWithMixer();
        Frames(1);
        mixer->ClearTransitions();
    }
    // What a host integration would send.
    void SetSound() { BridgeManager::StaticType().FindOperation("SetSound")->call(*bridge); }
};

TEST_F(Bridge, AnswersMobileToEveryCaller) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(bridge->IsMobileDevice());
}

TEST_F(Bridge, HidingMutesAndPausesWithTimeStoppingOneFrameLater) {
    bridge->isHidden = true;
    SetSound();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(settings->isPaused);
    EXPECT_TRUE(ads->isTimerPaused);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"NoMusicNoEffects 0.0"}));
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);

    const float left = ads->timeLeft();
    Frames(8);
    // The advertising timer runs on real time, so stopping game time would not hold it; its own
    // pause flag does.
    EXPECT_FLOAT_EQ(ads->timeLeft(), left);  // the advertising interval is held meanwhile
}

TEST_F(Bridge, ResumingWaitsTwoFramesThenRestoresTimeSoundPauseAndCursor) {
    SettingsData::isMusicEnabled = false;
    bridge->isAds = true;
    SetSound();
    Frames(1);
    // This drops the muting request, so the list below holds just what resuming asks for.
    mixer->ClearTransitions();
    // Confined is a value that resuming does not use, so finding Locked later proves that the
    // cursor was set.
    Input::SetCursorLockMode(CursorLockMode::Confined);

    bridge->isAds = false;
    SetSound();
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(settings->isPaused);
    // Time, sound, pause and cursor come back together in this second frame; after the first one
    // the game is still stopped.
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"EffectsWithNoMusic 0.0"}));
    EXPECT_FALSE(settings->isPaused);
    EXPECT_FALSE(ads->isTimerPaused);
    EXPECT_EQ(Input::cursorLockMode(), CursorLockMode::Locked);
}

TEST_F(Bridge, ContinueAfterAdsRunsTimeAndGoesBackToTheSwitchesSnapshotAtOnce) {
    SettingsData::isEffectsEnabled = false;
    Time::SetTimeScale(0);
    bridge->ContinueAfterAds();
    // No frame has run since the call: unlike SetSound(), this path does not wait.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"MusicWithNoEffects 0.0"}));
}

}  // namespace

namespace {

// The host bridge and the defeat menu link the player's unit although nothing of theirs
// uses it: like every injected link, a scene without one stops their creation.
class PlayerUnitLink : public GameFixture {};

TEST_F(PlayerUnitLink, TheBridgeAndTheDefeatMenuNeedThePlayersUnitInTheScene) {
    LogCapture log;
    Add<SettingsManager>(Make("Settings"));  // the bridge's first link
    // An exception in creation is caught and written to the log, so the defeat menu can still be
    // tried after the bridge has failed.
    Add<BridgeManager>(Make("Bridge"));
    Add<DefeatMenu>(Make("Defeat"));
    EXPECT_TRUE(log.Contains("Bridge (BridgeManager): exception in creation: [FromAny] No object with a PlayerUnit found"));
    EXPECT_TRUE(log.Contains("Defeat (DefeatMenu): exception in creation: [FromAny] No object with a PlayerUnit found"));
}

}  // namespace
