#include "game/hud/WinMenu.h"

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

ENGINE_DEFINE_TYPE(WinMenu, engine::Component) { t.Field("newGameButton", &WinMenu::newGameButton); }

void WinMenu::Start() {
    // A new game: the active scene again, by its name.
    newGameButton->onClick.AddListener([] {
        engine::Engine& e = engine::Engine::Current();
        e.RequestLoadScene(e.activeSceneName());
    });
}
