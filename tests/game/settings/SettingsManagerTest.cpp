// The settings menu: pause and resume, the settings key, the language choice.
#include "game/settings/SettingsManager.h"

#include "SettingsFixture.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "game/common/SetupManager.h"
#include "game/hud/NotificationManager.h"
#include "game/tutorial/TutorialManager.h"

using namespace engine;

namespace {

class Settings : public SettingsFixture {
protected:
    // The first frame lets the components start. Sounds requested until then are cleared so that
    // click counts begin at zero, and the cursor is locked so that a test can see the menu free
    // it.
    void SetUp() override {
        SettingsFixture::SetUp();
        BuildWithMixer();
        Frames(1);
        sfx->ClearRequests();
        Input::SetCursorLockMode(CursorLockMode::Locked);
    }
    void Click(Button& button) { ASSERT_TRUE(UiInput::Click(button)); }
    // The key is scripted, not handled on the spot, so frames must run before the menu's state is
    // checked.
    void Tab() {
        Keys().Tap(KeyCode::Tab);
        Frames(2);
    }
};

TEST_F(Settings, TheButtonsOpenAndCloseTheMenuWithAClickEach) {
    Click(*settingsButton);
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(settings->isPaused);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Input::cursorLockMode(), CursorLockMode::Confined);

    Click(*closeButton);
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(settings->isPaused);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Input::cursorLockMode(), CursorLockMode::Locked);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"click", "click"}));
}

// A frame is 0.125 s here. The box needs 1 s of game time: 2 frames pass before the pause, none
// during it, and 2 + 4 after it, which makes 8 frames and puts it at 10.
TEST_F(Settings, PauseHoldsGameTimeTweensAndRoutinesWhileRealTimeTweensRunOn) {
    GameObject& box = Make("Box");
    GameObject& dial = Make("Dial");
    DOMoveX(box.transform(), 10, 1).SetEase(Ease::Linear);
    // This tween runs on unscaled time, so its one second is over well within the 2 s pause.
    DOMoveX(dial.transform(), 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    // Negative stands for "not fired yet"; the check during the pause relies on it.
    float firedAt = -1;
    // Of the 0.5 s delay, 0.25 s passes before the pause, so the call is due 0.25 s of game time
    // after the menu closes, however long the pause was.
    Utility::Invoke(*settings, [&] { firedAt = Time::time(); }, 0.5f);
    Frames(2);  // 0.25 s
    const float boxBefore = box.transform().position().x;
    const float timeBefore = Time::time();

    Click(*settingsButton);
    Frames(16);  // 2 s of real time
    EXPECT_FLOAT_EQ(box.transform().position().x, boxBefore);
    EXPECT_FLOAT_EQ(Time::time(), timeBefore);
    EXPECT_LT(firedAt, 0);
    EXPECT_FLOAT_EQ(dial.transform().position().x, 10);

    Click(*closeButton);
    Frames(2);
    EXPECT_FLOAT_EQ(firedAt, timeBefore + 0.25f);  // half a second of game time in all
    Frames(4);
    EXPECT_FLOAT_EQ(box.transform().position().x, 10);
}

// What is on screen when the settings key is pressed.
enum class Before { Playing, MenuOpened, DefeatMenu };

struct KeyCase {
    const char* name;
    Before before;
    bool shownAfter;
    bool pausedAfter;
    float timeScaleAfter;
};

class SettingsKey : public Settings, public ::testing::WithParamInterface<KeyCase> {};

// Each case starts from the play state, brings up its menu if it has one, and then presses the key
// once.
TEST_P(SettingsKey, OpensWhilePlayingClosesAShownMenuAndIsIgnoredUnderTheDefeatMenu) {
    const KeyCase& c = GetParam();
    if (c.before == Before::MenuOpened) Click(*settingsButton);
    if (c.before == Before::DefeatMenu) hudManager->ShowDefeatMenu();
    Tab();
    EXPECT_EQ(MenuShown(), c.shownAfter);
    EXPECT_EQ(settings->isPaused, c.pausedAfter);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.timeScaleAfter);
}

// In the DefeatMenu row the pause flag is already set by the defeat menu while the time scale
// stays 1. With the flag set and the settings menu hidden, the key does nothing, so both values
// come out as they went in.
INSTANTIATE_TEST_SUITE_P(
    States, SettingsKey,
    ::testing::Values(
        KeyCase{"Playing", Before::Playing, true, true, 0},
        KeyCase{"MenuShown", Before::MenuOpened, false, false, 1},
        KeyCase{"DefeatMenu", Before::DefeatMenu, false, true, 1}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Closing the settings menu normally clears the pause flag and locks the cursor. Over the defeat
// menu it must do neither, because the player still needs the cursor there; the time scale alone
// returns to 1.
TEST_F(Settings, TheMenuOpenedOverTheDefeatMenuKeepsThePauseFlagAndTheFreeCursorWhenClosed) {
    hudManager->ShowDefeatMenu();
    Click(*settingsButton);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    Click(*closeButton);
    EXPECT_TRUE(settings->isPaused);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Input::cursorLockMode(), CursorLockMode::Confined);
    Tab();
    EXPECT_FALSE(MenuShown());  // the key stays ignored
}

class Language : public Settings {
protected:
    // The coal is made before the task list that refers to it by name. The tasks arrive after the
    // first frame has run, so a test shows the first one itself through SetTask or a language
    // choice.
    void SetUp() override {
        Settings::SetUp();
        Interactable("Coal", {0, 1.6f, 2});
        Field(*tutorial, "tasks",
              Json::parse(R"([{"type": "Pick", "targetObject": "Coal", "message": "tutorial_pick_coal"},
                              {"type": "Burn", "message": "tutorial_burn_coal", "itemType": "Coal"}])"));
    }
};

TEST_F(Language, AChoiceRewritesTheShownTaskAndTheIntroText) {
    tutorial->SetTask();
    ASSERT_EQ(taskMessage->text(), "Pick up the coal");
    settings->SelectLanguage("Russian");
    EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
    // The expected text comes from the loaded table instead of being spelled out here, so a
    // reworded translation doesn't break the test. The null check must come first, since the
    // pointer is dereferenced next.
    const std::string* russian = Localization::Translate("tutorial_pick_coal");
    ASSERT_NE(russian, nullptr);
    EXPECT_EQ(taskMessage->text(), *russian);
    EXPECT_TRUE(Object("TextRu").activeSelf());
    EXPECT_FALSE(Object("TextEn").activeSelf());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"click"});
}

// The language manager keeps English, yet the rest of the choice still runs: one click sound, the
// task label shown and the English intro text active.
TEST_F(Language, AnUnsupportedNameKeepsTheLanguageButStillClicksAndRefreshes) {
    settings->SelectLanguage("Klingon");
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"click"});
    EXPECT_TRUE(taskMessage->gameObject().activeSelf());  // SetTask ran
    EXPECT_EQ(taskMessage->text(), "Pick up the coal");
    EXPECT_TRUE(Object("TextEn").activeSelf());
}

// Choosing the language already in use still refreshes the task, which is how this test reaches
// the label without changing its language.
TEST_F(Language, AChoiceDuringTheWaitShowsTheNextTaskAtOnceAndNoneAfterTheLast) {
    InteractableObject& coal = *Object("Coal").GetComponent<InteractableObject>();
    tutorial->SetTask();
    // Picking up the coal completes the first task; its label is hidden until the next task is
    // due.
    tutorial->HandlePickTask(coal);
    ASSERT_FALSE(taskMessage->gameObject().activeSelf());
    settings->SelectLanguage("English");
    EXPECT_TRUE(taskMessage->gameObject().activeSelf());
    EXPECT_EQ(taskMessage->text(), "Throw the coal into the firebox");
    // This completes the second and last task, so the refresh that follows has nothing to show and
    // must leave the label hidden.
    tutorial->HandleBurnTask(coal);
    settings->SelectLanguage("English");
    EXPECT_FALSE(taskMessage->gameObject().activeSelf());
}

// Notifications keep the text they were created with, unlike the task label, which is rewritten on
// a language change.
TEST_F(Language, ANotificationFadingMeanwhileKeepsItsTextAndItsTime) {
    notifications->ShowNotification("+ Coal");
    Seconds(2.25f);  // fading out
    // The label is held by reference because the list is expected to be empty by the end.
    const Ref<TextLabel> fading = notifications->notifications().front();
    const float alpha = fading->alpha();
    ASSERT_LT(alpha, 1);
    Click(*settingsButton);
    settings->SelectLanguage("Russian");
    Frames(8);
    EXPECT_EQ(fading->text(), "+ Coal");
    EXPECT_FLOAT_EQ(fading->alpha(), alpha);  // held by the pause
    Click(*closeButton);
    // The fade takes up where it stopped: 2.25 s before the pause and 0.5 s after it are enough to
    // remove the label, and the 8 paused frames don't count.
    Seconds(0.5f);
    EXPECT_TRUE(notifications->notifications().empty());
}

}  // namespace
