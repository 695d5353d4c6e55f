// The sound switches and their mixer snapshots, in the wired-up game with its settings menu.
#include "game/settings/SoundManager.h"

#include "SettingsFixture.h"
#include "engine/tween/TransformTweens.h"
#include "game/settings/SettingsManager.h"

using namespace engine;

namespace {

class Sound : public SettingsFixture {
protected:
    // No frame runs here, so a test can still watch the sound manager start and ask for its first
    // snapshot.
    void SetUp() override {
        SettingsFixture::SetUp();
        BuildWithMixer();
    }
    // Lets the components start, then forgets the opening transition and any sounds, so that a
    // test sees what its own clicks cause.
    void Started() {
        Frames(1);
        mixer->ClearTransitions();
        sfx->ClearRequests();
    }
    // A template, since both buttons and toggles are clicked. A failed assertion in here leaves
    // this helper, not the test that called it.
    template <class W>
    void Click(W& widget) {
        ASSERT_TRUE(UiInput::Click(widget));
    }
};

// The half second belongs to the start; a later change by a switch asks for a duration of 0.
TEST_F(Sound, StartsWithBothSwitchesOnAndMovesToMusicWithEffectsOverHalfASecond) {
    Frames(1);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"MusicWithEffects 0.5"}));
    EXPECT_TRUE(musicToggle->isOn());
    EXPECT_TRUE(soundToggle->isOn());
    EXPECT_TRUE(Sounds().empty());  // nothing changed, nothing raised
}

// One pair of switch states to reach by clicking, with the snapshot expected for it.
struct SwitchCase {
    const char* name;
    bool music;
    bool effects;
    const char* snapshot;
};

class SoundSwitches : public Sound, public ::testing::WithParamInterface<SwitchCase> {};

// Both switches start on, so a toggle is clicked just when its expected state is off.
TEST_P(SoundSwitches, EachPairOfSwitchesSelectsItsSnapshotAtOnce) {
    Started();
    Click(*settingsButton);
    // Opening the menu clicked too; that sound is dropped so the toggles' own can be counted.
    sfx->ClearRequests();
    if (!GetParam().music) Click(*musicToggle);
    if (!GetParam().effects) Click(*soundToggle);
    Frames(4);
    EXPECT_EQ(SettingsData::isMusicEnabled, GetParam().music);
    EXPECT_EQ(SettingsData::isEffectsEnabled, GetParam().effects);
    ASSERT_FALSE(mixer->transitions().empty());
    // Each request reads as the snapshot's name and the first three characters of its duration, so
    // 0 becomes "0.0".
    EXPECT_EQ(Requests().back(), std::string(GetParam().snapshot) + " 0.0");
    EXPECT_EQ(mixer->currentSnapshot()->name(), GetParam().snapshot);
    // One click sound per toggle used: BothOff gives 1 + 1 = 2, the other rows 1.
    const size_t clicks = (GetParam().music ? 0 : 1) + (GetParam().effects ? 0 : 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>(clicks, "click"));
}

// The pair with both on is left out: it would click nothing, and the check for at least one
// transition would fail. Switching back to it has its own test.
INSTANTIATE_TEST_SUITE_P(Pairs, SoundSwitches,
                         ::testing::Values(SwitchCase{"MusicOff", false, true, "EffectsWithNoMusic"},
                                           SwitchCase{"EffectsOff", true, false, "MusicWithNoEffects"},
                                           SwitchCase{"BothOff", false, false, "NoMusicNoEffects"}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// The clicks pass through music off, both off, effects off and both on, so the last request must
// be for the full snapshot.
TEST_F(Sound, SwitchingBackOnReturnsToMusicWithEffects) {
    Started();
    Click(*settingsButton);
    Click(*musicToggle);
    Click(*soundToggle);
    Click(*musicToggle);
    Click(*soundToggle);
    Frames(4);
    EXPECT_EQ(Requests().back(), "MusicWithEffects 0.0");
}

// The world runs on although the menu stays open and the pause flag stays set: the music switch
// sets the time scale to 1 for a few frames and then puts back the 0 it found.
TEST_F(Sound, TheMusicSwitchUnderAnOpenMenuRunsTheWorldForThreeFramesThenStopsItAgain) {
    Started();
    Click(*settingsButton);
    ASSERT_FLOAT_EQ(Time::timeScale(), 0);
    GameObject& box = Make("Box");
    DOMoveX(box.transform(), 10, 10).SetEase(Ease::Linear);  // 1 m per second of game time
    const float start = Time::time();

    Click(*musicToggle);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Requests().back(), "EffectsWithNoMusic 0.0");
    Frames(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    Frames(1);  // the third frame: restored in its update phase
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    Frames(4);
    // The third frame's time step was taken at scale 1 before the restore in its update, so it
    // counts in full: 3 x 0.125 = 0.375 s. The four frames after it add nothing.
    EXPECT_FLOAT_EQ(Time::time() - start, 3 * kFrame);  // the world ran exactly three frames
    EXPECT_GT(box.transform().position().x, 0);
    EXPECT_TRUE(settings->isPaused);
    EXPECT_TRUE(MenuShown());
}

// Unlike the music switch, this one doesn't touch the time scale, so the game clock stands still
// throughout.
TEST_F(Sound, TheEffectsSwitchUnderAnOpenMenuLeavesTheWorldStopped) {
    Started();
    Click(*settingsButton);
    const float start = Time::time();
    Click(*soundToggle);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    Frames(4);
    EXPECT_FLOAT_EQ(Time::time(), start);
    EXPECT_EQ(Requests().back(), "MusicWithNoEffects 0.0");
}

// The scale found before the switch is 1 here, so putting it back must never stop the game,
// neither during the wait nor after it.
TEST_F(Sound, TheMusicSwitchDuringPlayKeepsTheWorldRunning) {
    Started();
    soundManager->MusicToggle();
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    }
}

// The second click finds a scale of 1, set by the first. Restoring that value would leave the game
// running under an open menu, so the 0 found before the first click has to be kept.
TEST_F(Sound, OverlappingMusicSwitchesRestoreThePauseFoundBeforeTheFirst) {
    Started();
    Click(*settingsButton);
    Click(*musicToggle);
    Frames(1);
    Click(*musicToggle);  // the first has not restored yet
    // Three frames since the first click, two since the second: the first wait is over but must
    // not stop the world while the second is pending. The fourth frame ends that one too.
    Frames(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);  // the first finished; the second still waits
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(SettingsData::isMusicEnabled);
}

// Closing the menu sets the scale to 1 while a restore to 0 is still waiting. That restore must be
// dropped, or the game would freeze with no menu shown.
TEST_F(Sound, AMenuClosedDuringTheWaitIsNotStoppedAgain) {
    Started();
    Click(*settingsButton);
    Click(*musicToggle);
    Frames(1);
    Click(*closeButton);
    Frames(4);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(settings->isPaused);
}

// A new game reloads the scene: the switches and the language are kept.
class SoundNewGame : public SettingsFixture {};

TEST_F(SoundNewGame, TheSwitchesAndTheLanguageSurviveTheReload) {
    // The builder runs again on the reload and points the fixture's members, such as the mixer and
    // the toggles, at the new scene's objects. The checks at the end therefore read the new scene.
    engine.RegisterScene("Play", [&](Scene&) { BuildWithMixer(); });
    engine.LoadScene("Play");
    Frames(1);
    ASSERT_TRUE(UiInput::Click(*settingsButton));
    ASSERT_TRUE(UiInput::Click(*musicToggle));
    settings->SelectLanguage("Russian");
    Frames(4);
    hudManager->ShowWinMenu();
    Frames(1);  // the menu starts
    ASSERT_TRUE(UiInput::Click(*Object("WinNewGame").GetComponent<Button>()));
    Frames(1);  // the reload, at the end of the frame
    Frames(1);  // the new scene's components start
    // The new mixer's first request is the start transition, recognizable by its half second, and
    // it already follows the kept switches: music off, effects on.
    EXPECT_EQ(Requests().front(), "EffectsWithNoMusic 0.5");
    EXPECT_FALSE(musicToggle->isOn());
    EXPECT_TRUE(soundToggle->isOn());
    EXPECT_FALSE(SettingsData::isMusicEnabled);
    EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
    EXPECT_TRUE(Object("TextRu").activeSelf());
    EXPECT_FALSE(Object("TextEn").activeSelf());
}

}  // namespace
