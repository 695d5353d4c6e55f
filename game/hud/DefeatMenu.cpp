/*
 * Connects the defeat menu's buttons: Awake has the injected fields filled, then Start attaches
 * the click listeners that rely on them.
 */
#include "game/hud/DefeatMenu.h"

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/hud/HudManager.h"
#include "game/hud/WinMenu.h"
#include "game/services/AdsManager.h"
#include "game/settings/SettingsManager.h"
#include "game/units/PlayerUnit.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(DefeatMenu, engine::Component) {
    t.Field("reviveButton", &DefeatMenu::reviveButton);
    t.Field("newGameButton", &DefeatMenu::newGameButton);
    t.Inject("playerUnit", &DefeatMenu::playerUnit, Quillet::Rule::Any());
    t.Inject("hudManager", &DefeatMenu::hudManager, Quillet::Rule::Any());
    t.Inject("adsManager", &DefeatMenu::adsManager, Quillet::Rule::Any());
    t.Inject("settingsManager", &DefeatMenu::settingsManager, Quillet::Rule::Any());
}

void DefeatMenu::Awake() { Quillet::Injector::Inject(*this); }

void DefeatMenu::Start() {
    // Hides the button's whole object, not just its ability to be clicked.
    if (reviveButton) reviveButton->gameObject().SetActive(false);
    // A static function shared with the win menu, so it needs nothing from this object.
    if (newGameButton) newGameButton->onClick.AddListener(WinMenu::NewGame);
    // Captures this and reads settingsManager at the click, not when the listener is added.
    if (reviveButton)
        reviveButton->onClick.AddListener([this] { settingsManager->isPaused = false; });
}
