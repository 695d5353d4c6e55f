/*
 * Shows and hides the parts of the HUD as play moves from the intro task panel to the game view
 * and on to a win or defeat menu. Start opens the panel with its button disabled, a delayed call
 * enables the button, and the click reveals the game HUD and hands over to the tutorial. Prompts,
 * money and ammo are pushed in through the Show and Set methods, as nothing is polled here. Most
 * scene references may be absent, so visibility goes through null-tolerant helpers, while the
 * injected managers have to be present.
 */
#include "game/hud/HudManager.h"

#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/items/GameData.h"
#include "game/player/PlayerController.h"
#include "game/services/BridgeManager.h"
#include "game/settings/SettingsManager.h"
#include "game/settings/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/wiring/Injection.h"

using namespace engine;

ENGINE_DEFINE_TYPE(HudManager, Component) {
    t.Field("interactionText", &HudManager::interactionText);
    t.Field("interactionDescriptionText", &HudManager::interactionDescriptionText);
    t.Field("interactionMobileButton", &HudManager::interactionMobileButton);
    t.Field("dropMobileButton", &HudManager::dropMobileButton);
    t.Field("shootMobileButton", &HudManager::shootMobileButton);
    t.Field("reloadMobileButton", &HudManager::reloadMobileButton);
    t.Field("interactionPCButton", &HudManager::interactionPCButton);
    t.Field("dropPCButton", &HudManager::dropPCButton);
    t.Field("attackPCButton", &HudManager::attackPCButton);
    t.Field("shootPCButton", &HudManager::shootPCButton);
    t.Field("reloadPCButton", &HudManager::reloadPCButton);
    t.Field("changePCButton", &HudManager::changePCButton);
    t.Field("timerText", &HudManager::timerText);
    t.Field("winMenu", &HudManager::winMenu);
    t.Field("defeatMenu", &HudManager::defeatMenu);
    t.Field("bottomPanel", &HudManager::bottomPanel);
    t.Field("playerHealthBar", &HudManager::playerHealthBar);
    t.Field("playerDamageImage", &HudManager::playerDamageImage);
    t.Field("moneyText", &HudManager::moneyText);
    t.Field("ammoUI", &HudManager::ammoUI);
    t.Field("ammoText", &HudManager::ammoText);
    t.Field("mainTask", &HudManager::mainTask);
    t.Field("mainTaskContinuePC", &HudManager::mainTaskContinuePC);
    t.Field("mainTaskContinueMobile", &HudManager::mainTaskContinueMobile);
    t.Field("mainTaskTextEn", &HudManager::mainTaskTextEn);
    t.Field("mainTaskTextRu", &HudManager::mainTaskTextRu);
    t.Inject("playerController", &HudManager::playerController, Quillet::Rule::Any());
    t.Inject("bridgeManager", &HudManager::bridgeManager, Quillet::Rule::Any());
    t.Inject("tutorialManager", &HudManager::tutorialManager, Quillet::Rule::Any());
    t.Inject("soundManager", &HudManager::soundManager, Quillet::Rule::Any());
    t.Inject("settingsManager", &HudManager::settingsManager, Quillet::Rule::Any());
    t.Operation("SetMainTaskText", &HudManager::SetMainTaskText);
    t.Operation("HideInteraction", &HudManager::HideInteraction);
    t.Operation("ShowTimer", &HudManager::ShowTimer);
    t.Operation("HideTimer", &HudManager::HideTimer);
    t.Operation("HideAll", &HudManager::HideAll);
    t.Operation("HideAmmo", &HudManager::HideAmmo);
    t.Operation("ShowGameHud", &HudManager::ShowGameHud);
    t.Operation("HideGameHud", &HudManager::HideGameHud);
    t.Operation("ShowWinMenu", &HudManager::ShowWinMenu);
    t.Operation("ShowDefeatMenu", &HudManager::ShowDefeatMenu);
    t.Operation("EnableMainTaskButton", &HudManager::EnableMainTaskButton);
    t.Validate(&HudManager::CheckFields);
}

namespace {
// Two overloads let callers pass the pointer of either kind of reference, null included.
void SetActive(GameObject* g, bool active) {
    if (g) g->SetActive(active);
}
void SetActive(Component* c, bool active) {
    // Switches the component's whole object, unlike SetEnabled, which leaves the object in view.
    if (c) c->gameObject().SetActive(active);
}
}  // namespace

void HudManager::CheckFields() const {
    // Without them the intro panel, the counters or the prompt would silently never show.
    const std::pair<bool, const char*> required[] = {
        {mainTask != nullptr, "mainTask"},           {moneyText != nullptr, "moneyText"},
        {ammoUI != nullptr, "ammoUI"},               {ammoText != nullptr, "ammoText"},
        {interactionText != nullptr, "interactionText"},
        {interactionDescriptionText != nullptr, "interactionDescriptionText"},
    };
    // Stops at the first gap in list order: with moneyText and ammoText both unset, the error
    // names moneyText and carries the path "/moneyText".
    for (const auto& [set, name] : required)
        if (!set) throw FieldError(std::string(name) + " must name its HUD object", std::string("/") + name);
}

void HudManager::Awake() { Quillet::Injector::Inject(*this); }

void HudManager::Start() {
    // Puts the game clock back to normal speed, whatever scale was in force before.
    Time::SetTimeScale(1);
    SetActive(mainTask.get(), true);
    SetMainTaskText();
    if (mainTask) {
        // The panel is visible at once, but its button stays disabled until the delayed call
        // below, so the task text cannot be clicked away immediately.
        mainTask->SetEnabled(false);
        mainTask->onClick.AddListener([this] { OnMainTaskClick(); });
    }
    // The method is given by name, the same one registered as an operation above, so a rename has
    // to change both.
    Invoke("EnableMainTaskButton", 3);
}

void HudManager::EnableMainTaskButton() {
    if (mainTask) mainTask->SetEnabled(true);
    // The host answers "phone" on this build, so the desktop hint never shows.
    SetActive(bridgeManager->IsMobileDevice() ? mainTaskContinueMobile.get() : mainTaskContinuePC.get(), true);
}

void HudManager::OnMainTaskClick() {
    // Disabled first, so a second click cannot run these steps again before the panel is hidden at
    // the end.
    if (mainTask) mainTask->SetEnabled(false);
    ShowGameHud();
    // ShowGameHud only makes the counter visible; its text is filled from the stored amount here.
    SetMoney(GameData::money);
    tutorialManager->SetTask();
    soundManager->ButtonClick();
    SetActive(mainTask.get(), false);
}

void HudManager::SetMainTaskText() {
    // Both texts are hidden before one is shown, so calling this again after a language change
    // leaves just the right one up.
    SetActive(mainTaskTextRu.get(), false);
    SetActive(mainTaskTextEn.get(), false);
    // Exactly "Russian": any other name, whatever its case, shows the English text.
    const bool russian = Localization::CurrentLanguage() == "Russian";
    SetActive(russian ? mainTaskTextRu.get() : mainTaskTextEn.get(), true);
}

void HudManager::ShowGameHud() {
    playerController->ShowControl();
    SetActive(moneyText.get(), true);
    SetActive(playerHealthBar.get(), true);
    SetActive(bottomPanel.get(), true);
}

void HudManager::HideGameHud() {
    playerController->HideControl();
    // ShowGameHud does not undo this: the ammo counter comes back only with the next ShowAmmo.
    HideAmmo();
    SetActive(moneyText.get(), false);
    SetActive(playerHealthBar.get(), false);
    SetActive(bottomPanel.get(), false);
}

void HudManager::ShowInteraction(const std::string& text, const std::optional<std::string>& description) {
    if (interactionText) interactionText->SetText(text);
    SetActive(interactionText.get(), true);
    // An absent description leaves that label as it is, while an empty string still shows it.
    // HideInteraction is what takes it out of view.
    if (description) {
        SetActive(interactionDescriptionText.get(), true);
        if (interactionDescriptionText) interactionDescriptionText->SetText(*description);
    }
    SetActive(interactionMobileButton.get(), true);
    SetActive(interactionPCButton.get(), true);
}

void HudManager::HideInteraction() {
    SetActive(interactionDescriptionText.get(), false);
    SetActive(interactionText.get(), false);
    SetActive(interactionMobileButton.get(), false);
    SetActive(interactionPCButton.get(), false);
}

void HudManager::ShowTimer() { SetActive(timerText.get(), true); }
void HudManager::HideTimer() { SetActive(timerText.get(), false); }

void HudManager::SetMoney(int money) {
    // The leading space is part of the text: 25 reads " $ 25".
    if (moneyText) moneyText->SetText(" $ " + std::to_string(money));
}

void HudManager::ShowAmmo(Item::Type type, int ammo) {
    SetActive(ammoUI.get(), true);
    // The first number is the caller's, the second is looked up in GameData by type: 7 passed in
    // with 30 stored reads "7/30".
    if (ammoText) ammoText->SetText(std::to_string(ammo) + "/" + std::to_string(GameData::GetAmmoByType(type)));
}

void HudManager::HideAmmo() { SetActive(ammoUI.get(), false); }

void HudManager::HideAll() {
    // A copy: hiding a child must not disturb the walk.
    const std::vector<Transform*> children = transform().children();
    // Only direct children are switched off; this object itself stays active, and deeper objects
    // keep their own setting.
    for (Transform* child : children) child->gameObject().SetActive(false);
}

void HudManager::ShowWinMenu() {
    // Has to come before the menu is shown, or a win menu that is a direct child would be hidden
    // again.
    HideAll();
    SetActive(winMenu.get(), true);
    Input::SetCursorLockMode(CursorLockMode::Confined);
}

void HudManager::ShowDefeatMenu() {
    // Raises the pause flag that the defeat menu's revive listener lowers. Unlike the win menu,
    // this hides just the game HUD, so other children of this object stay as they were.
    settingsManager->isPaused = true;
    HideGameHud();
    SetActive(defeatMenu.get(), true);
    Input::SetCursorLockMode(CursorLockMode::Confined);
}
