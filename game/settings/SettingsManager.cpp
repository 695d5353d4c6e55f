/*
 * Opens and closes the settings menu from its buttons or the Tab key, and switches the language.
 * Opening stops the clock, raises the pause flag and confines the cursor; closing sets the flag
 * and cursor from the flag value remembered at opening. Awake has to fill the injected managers
 * first, because the button handlers and key presses use them without a null check.
 */
#include "game/settings/SettingsManager.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "game/hud/HudManager.h"
#include "game/settings/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/wiring/Injection.h"

using namespace engine;

ENGINE_DEFINE_TYPE(SettingsManager, Component) {
    // The menu object and the two buttons may be left empty, since their uses are guarded; the
    // injected managers have no such guard.
    t.Field("settingsMenu", &SettingsManager::settingsMenu);
    t.Field("settingsButton", &SettingsManager::settingsButton);
    t.Field("closeSettingsButton", &SettingsManager::closeSettingsButton);
    t.Inject("soundManager", &SettingsManager::soundManager, Quillet::Rule::Any());
    t.Inject("tutorialManager", &SettingsManager::tutorialManager, Quillet::Rule::Any());
    t.Inject("hudManager", &SettingsManager::hudManager, Quillet::Rule::Any());
    t.Operation("SelectLanguage", &SettingsManager::SelectLanguage);
}

void SettingsManager::Awake() { Quillet::Injector::Inject(*this); }

void SettingsManager::Start() {
    if (closeSettingsButton)
        closeSettingsButton->onClick.AddListener([this] {
            soundManager->ButtonClick();
            HideMenu();
        });
    if (settingsButton)
        settingsButton->onClick.AddListener([this] {
            soundManager->ButtonClick();
            ShowMenu();
        });
}

void SettingsManager::Update() {
    if (!Input::GetKeyDown(KeyCode::Tab)) return;
    // The key also closes the menu it or the button opened; under the defeat menu
    // (pause flag up, settings menu hidden) it does nothing.
    if (menuShown()) {
        soundManager->ButtonClick();
        HideMenu();
    } else if (!isPaused) {
        soundManager->ButtonClick();
        ShowMenu();
    }
}

bool SettingsManager::menuShown() const { return settingsMenu && settingsMenu->activeSelf(); }

void SettingsManager::ShowMenu() {
    // Remembered only on the step from hidden to shown. A second call while the menu is open would
    // otherwise record the menu's own raised flag, and closing would leave the game paused.
    if (!menuShown()) pausedBeforeMenu_ = isPaused;
    isPaused = true;
    Time::SetTimeScale(0);
    Input::SetCursorLockMode(CursorLockMode::Confined);
    if (settingsMenu) settingsMenu->SetActive(true);
}

void SettingsManager::HideMenu() {
    // Over the defeat menu the flag stays up and the cursor free for its buttons.
    isPaused = pausedBeforeMenu_;
    Time::SetTimeScale(1);
    Input::SetCursorLockMode(pausedBeforeMenu_ ? CursorLockMode::Confined : CursorLockMode::Locked);
    if (settingsMenu) settingsMenu->SetActive(false);
    pausedBeforeMenu_ = false;
}

void SettingsManager::SelectLanguage(const std::string& language) {
    soundManager->ButtonClick();
    // Has to come before the two calls below, so that the texts they write appear in the new
    // language.
    Localization::SetCurrentLanguage(language);
    tutorialManager->SetTask();
    hudManager->SetMainTaskText();
}
