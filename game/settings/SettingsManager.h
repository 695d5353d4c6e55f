#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HudManager;
class SoundManager;
class TutorialManager;
namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The settings menu: it pauses the game while open and lets the player choose the
// language. It also carries the game's pause flag, which the defeat menu raises too and
// which the settings key and the reload key respect.
class SettingsManager : public engine::Component {
    ENGINE_TYPE(SettingsManager)
public:
    bool isPaused = false;

    // Bound to the language buttons. The shown task and intro texts are written again,
    // also when the language stays as it was.
    void SelectLanguage(const std::string& language);

    bool menuShown() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowMenu();
    void HideMenu();

    engine::Ref<engine::GameObject> settingsMenu;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> closeSettingsButton;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<TutorialManager> tutorialManager;
    engine::Ref<HudManager> hudManager;
    // The pause flag was already up when the menu opened (the defeat menu): closing keeps it.
    bool pausedBeforeMenu_ = false;
};
