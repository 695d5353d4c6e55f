// The HUD's intro panel, counters, prompt and end menus in the wired-up game.
#include "game/hud/HudManager.h"

#include "../PlayFixture.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/ui/UiInput.h"

using namespace engine;

namespace {

// Each test gets the whole play scene. The base SetUp has to run before BuildPlay, and no frame
// has passed yet when a test body begins.
class Hud : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        BuildPlay();
    }
    Button& MainTask() { return *Object("MainTask").GetComponent<Button>(); }
    // Reads the object's own flag, so something under a hidden parent still counts as shown.
    bool Shown(const std::string& name) { return Object(name).activeSelf(); }
    void OneTask() {
        // Replaces the tutorial with a single task, so that the message expected after the intro
        // is known.
        Field(*tutorial, "tasks", Json::parse(R"([{"type": "Pick", "message": "tutorial_pick_coal"}])"));
    }
};

TEST_F(Hud, TheIntroPanelIgnoresClicksForThreeSecondsThenStartsThePlay) {
    OneTask();
    GameData::money = 40;
    // Half speed is set before the first frame, so that the check for 1 proves a reset and not
    // just a default.
    Time::SetTimeScale(0.5f);
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 1);  // a new run always begins running
    EXPECT_TRUE(Shown("MainTask"));
    EXPECT_FALSE(UiInput::Click(MainTask()));
    // With frames of 1/8 s the refused clicks come at 0.125 s and 2.875 s; the one that counts
    // comes at 3.125 s.
    Seconds(2.75f);
    EXPECT_FALSE(UiInput::Click(MainTask()));
    EXPECT_FALSE(Shown("ContinueMobile"));

    Seconds(0.25f);
    EXPECT_TRUE(Shown("ContinueMobile"));
    EXPECT_FALSE(Shown("ContinuePC"));  // this build always takes the phone's path
    EXPECT_TRUE(UiInput::Click(MainTask()));
    EXPECT_FALSE(Shown("MainTask"));
    // The button is switched off as well as hidden, so showing the panel again would not by itself
    // make it clickable.
    EXPECT_FALSE(MainTask().enabled());
    for (const char* name : {"MobileUI", "Joystick", "Money", "HealthBar", "BottomPanel"}) EXPECT_TRUE(Shown(name)) << name;
    EXPECT_FALSE(Shown("PcUI"));
    EXPECT_EQ(Text("Money").text(), " $ 40");
    EXPECT_TRUE(Shown("TaskMessage"));
    EXPECT_EQ(taskMessage->text(), "Pick up the coal");
    // One sound for three clicks: a refused click is silent.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"click"});
}

TEST_F(Hud, TheIntroTextFollowsTheLanguageEvenOnceThePanelIsGone) {
    Frames(1);
    EXPECT_TRUE(Shown("TextEn"));
    EXPECT_FALSE(Shown("TextRu"));
    // With the panel hidden, the two texts keep their own flags, and those are what Shown reads;
    // the language switch must not depend on the panel being visible.
    Object("MainTask").SetActive(false);
    ASSERT_TRUE(Localization::SetCurrentLanguage("Russian"));
    hudManager->SetMainTaskText();
    EXPECT_TRUE(Shown("TextRu"));
    EXPECT_FALSE(Shown("TextEn"));
    ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
    hudManager->SetMainTaskText();
    EXPECT_TRUE(Shown("TextEn"));
    EXPECT_FALSE(Shown("TextRu"));
}

TEST_F(Hud, MoneyReadsASpaceTheDollarASpaceAndTheNumber) {
    // The negative amount fixes where the sign goes: after the dollar, directly before the digits.
    const std::pair<int, const char*> cases[] = {{0, " $ 0"}, {1500, " $ 1500"}, {-5, " $ -5"}};
    for (const auto& [money, text] : cases) {
        hudManager->SetMoney(money);
        EXPECT_EQ(Text("Money").text(), text);
    }
}

TEST_F(Hud, AmmunitionReadsTheClipOverTheReserveOfItsKind) {
    GameData::revolverAmmo = 18;
    hudManager->ShowAmmo(Item::Type::Revolver, 6);
    EXPECT_TRUE(Shown("AmmoUI"));
    EXPECT_EQ(Text("AmmoText").text(), "6/18");
    // A shovel has no reserve, so the right side reads 0, while the clip number is shown as it was
    // passed.
    hudManager->ShowAmmo(Item::Type::Shovel, 6);
    EXPECT_EQ(Text("AmmoText").text(), "6/0");
    hudManager->HideAmmo();
    EXPECT_FALSE(Shown("AmmoUI"));
}

TEST_F(Hud, APromptWithoutADescriptionLeavesTheLastDescriptionOnScreen) {
    hudManager->ShowInteraction("Gold bar", std::string("Valuable"));
    hudManager->ShowInteraction("Coal");
    EXPECT_EQ(Text("InteractionText").text(), "Coal");
    EXPECT_TRUE(Shown("InteractionDescription"));
    EXPECT_EQ(Text("InteractionDescription").text(), "Valuable");
    EXPECT_TRUE(Shown("InteractionMobileButton"));
    EXPECT_TRUE(Shown("InteractionPCButton"));
    // Hiding takes down the description line too, although the last prompt did not set it.
    hudManager->HideInteraction();
    for (const char* name : {"InteractionText", "InteractionDescription", "InteractionMobileButton", "InteractionPCButton"})
        EXPECT_FALSE(Shown(name)) << name;
}

TEST_F(Hud, TheTimerIsShownAndHiddenWithItsTextKept) {
    // A text set by hand shows that neither showing nor hiding the timer writes to it.
    Text("Timer").SetText("01:00");
    hudManager->ShowTimer();
    EXPECT_TRUE(Shown("Timer"));
    hudManager->HideTimer();
    EXPECT_FALSE(Shown("Timer"));
    EXPECT_EQ(Text("Timer").text(), "01:00");
}

TEST_F(Hud, TheWinMenuHidesEveryDirectChildFirstAndStillShowsItself) {
    Frames(1);
    // Switched on by hand, so that finding it hidden later is the work of the menu.
    Object("Money").SetActive(true);
    // This child is added while the game runs, so the menu has to go through the children the HUD
    // has at that moment to hide it.
    GameObject& icon = Make("OffscreenIcon", &hudManager->transform());
    GameObject& deep = Make("Deep", &Object("MobileUI").transform());
    Time::SetTimeScale(1);
    hudManager->ShowWinMenu();
    EXPECT_TRUE(Shown("WinMenu"));
    for (const char* name : {"Money", "MobileUI", "PcUI", "FuelBar", "MainTask"}) EXPECT_FALSE(Shown(name)) << name;
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_TRUE(deep.activeSelf());  // keeps its own state, hidden with its parent
    EXPECT_FALSE(deep.activeInHierarchy());
    EXPECT_EQ(Input::cursorLockMode(), CursorLockMode::Confined);
    // Unlike the defeat menu, the win menu leaves the pause flag alone; both free the cursor
    // within the window and keep the clock running.
    EXPECT_FALSE(settings->isPaused);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(Hud, TheDefeatMenuRaisesThePauseFlagAndLeavesTimeRunning) {
    Frames(1);
    // The controls and the ammunition label are put on screen first; otherwise the checks that
    // they are hidden could pass without the menu doing anything.
    hudManager->ShowGameHud();
    hudManager->ShowAmmo(Item::Type::Revolver, 3);
    hudManager->ShowDefeatMenu();
    EXPECT_TRUE(settings->isPaused);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(Shown("DefeatMenu"));
    for (const char* name : {"Money", "HealthBar", "BottomPanel", "AmmoUI", "MobileUI", "Joystick", "PcUI"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_EQ(Input::cursorLockMode(), CursorLockMode::Confined);

    Frames(1);  // the menu's own start
    EXPECT_FALSE(Shown("Revive"));
    EXPECT_FALSE(UiInput::Click(*Object("Revive").GetComponent<Button>()));  // hidden: no way to press it
    // Shown by hand to reach the click handler, which only clears the pause flag: the menu stays
    // up.
    Object("Revive").SetActive(true);
    EXPECT_TRUE(UiInput::Click(*Object("Revive").GetComponent<Button>()));
    EXPECT_FALSE(settings->isPaused);  // and nothing else
    EXPECT_TRUE(Shown("DefeatMenu"));
}

// Both menus start a new game: the scene again, with the process-wide values kept.
class NewGame : public PlayFixture {};

TEST_F(NewGame, BothMenusReloadTheSceneAndMoneyAndReservesKeepTheirValues) {
    int builds = 0;
    // The builder counts its runs, so a reload can be told from a menu that merely closes.
    engine.RegisterScene("Play", [&](Scene&) {
        ++builds;
        BuildPlay();
    });
    for (const char* menu : {"WinMenu", "DefeatMenu"}) {
        SCOPED_TRACE(menu);
        engine.LoadScene("Play");
        // Taken after the explicit load, so that before + 1 counts only the reload caused by the
        // button.
        const int before = builds;
        Frames(1);
        // The values are set after the scene was built, so a reset during the reload would show in
        // the checks below.
        GameData::money = 70;
        GameData::revolverAmmo = 12;
        GameData::rifleAmmo = 3;
        if (std::string(menu) == "WinMenu")
            hudManager->ShowWinMenu();
        else
            hudManager->ShowDefeatMenu();
        // Gives the menu its start before its button is pressed.
        Frames(1);
        const char* button = std::string(menu) == "WinMenu" ? "WinNewGame" : "DefeatNewGame";
        ASSERT_TRUE(UiInput::Click(*Object(button).GetComponent<Button>()));
        Frames(1);
        EXPECT_EQ(builds, before + 1);
        EXPECT_FALSE(Object(menu).activeSelf());  // a fresh scene
        Frames(1);
        EXPECT_FALSE(settings->isPaused);
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_EQ(GameData::money, 70);
        EXPECT_EQ(GameData::revolverAmmo, 12);
        EXPECT_EQ(GameData::rifleAmmo, 3);
    }
}

}  // namespace
