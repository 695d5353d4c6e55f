#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdsManager;
class HudManager;
class PlayerUnit;
class SettingsManager;
namespace engine {
class Button;
}

// The defeat menu: a new game reloads the scene. Its revive button stays hidden; a
// click on it would only lower the pause flag.
class DefeatMenu : public engine::Component {
    ENGINE_TYPE(DefeatMenu)
protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Button> reviveButton;
    engine::Ref<engine::Button> newGameButton;
    engine::Ref<PlayerUnit> playerUnit;
    engine::Ref<HudManager> hudManager;
    engine::Ref<AdsManager> adsManager;
    engine::Ref<SettingsManager> settingsManager;
};
