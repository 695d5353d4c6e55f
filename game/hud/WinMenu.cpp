/*
 * Restarts play from the win menu by requesting the active scene again when the optional button is
 * clicked.
 */
#include "game/hud/WinMenu.h"

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

ENGINE_DEFINE_TYPE(WinMenu, engine::Component) { t.Field("newGameButton", &WinMenu::newGameButton); }

void WinMenu::NewGame() {
    engine::Engine& e = engine::Engine::Current();
    e.RequestLoadScene(e.activeSceneName());
}

void WinMenu::Start() {
    if (newGameButton) newGameButton->onClick.AddListener(NewGame);
}
