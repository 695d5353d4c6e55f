#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/items/Item.h"

class PlayerController;
class BridgeManager;
class TutorialManager;
class SoundManager;
class SettingsManager;
namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

// The player's screen outside the world: the intro task panel, the game HUD, the prompt
// for the object in aim, the bridge countdown and the two end menus.
class HudManager : public engine::Component {
    ENGINE_TYPE(HudManager)
public:
    // The HUD's objects that other components switch or write themselves.
    engine::Ref<engine::GameObject> dropMobileButton, shootMobileButton, reloadMobileButton;
    engine::Ref<engine::GameObject> dropPCButton, attackPCButton, shootPCButton, reloadPCButton, changePCButton;
    engine::Ref<engine::TextLabel> timerText;
    engine::Ref<engine::Image> playerDamageImage;

    void SetMainTaskText();
    // No description (nullopt) leaves the description line as it is.
    void ShowInteraction(const std::string& text, const std::optional<std::string>& description = std::nullopt);
    void HideInteraction();
    void ShowTimer();
    void HideTimer();
    void HideAll();
    void SetMoney(int money);
    void ShowAmmo(Item::Type type, int ammo);
    void HideAmmo();
    void ShowGameHud();
    void HideGameHud();
    void ShowWinMenu();
    void ShowDefeatMenu();

protected:
    void Awake() override;
    void Start() override;

private:
    void EnableMainTaskButton();
    void OnMainTaskClick();
    void CheckFields() const;

    engine::Ref<engine::TextLabel> interactionText;
    engine::Ref<engine::TextLabel> interactionDescriptionText;
    engine::Ref<engine::GameObject> interactionMobileButton;
    engine::Ref<engine::GameObject> interactionPCButton;
    engine::Ref<engine::GameObject> winMenu, defeatMenu;
    engine::Ref<engine::GameObject> bottomPanel;
    engine::Ref<engine::GameObject> playerHealthBar;
    engine::Ref<engine::TextLabel> moneyText;
    engine::Ref<engine::GameObject> ammoUI;
    engine::Ref<engine::TextLabel> ammoText;
    engine::Ref<engine::Button> mainTask;
    engine::Ref<engine::GameObject> mainTaskContinuePC;
    engine::Ref<engine::GameObject> mainTaskContinueMobile;
    engine::Ref<engine::GameObject> mainTaskTextEn, mainTaskTextRu;

    engine::Ref<PlayerController> playerController;
    engine::Ref<BridgeManager> bridgeManager;
    engine::Ref<TutorialManager> tutorialManager;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<SettingsManager> settingsManager;
};
