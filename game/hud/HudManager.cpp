#include "game/hud/HudManager.h"

#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

ENGINE_DEFINE_TYPE(HudManager, engine::Component) {
    t.Field("winMenu", &HudManager::winMenu);
    t.Operation("HideAll", &HudManager::HideAll);
    t.Operation("ShowWinMenu", &HudManager::ShowWinMenu);
}

void HudManager::HideAll() {
    // A copy: hiding a child must not disturb the walk.
    const std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children) child->gameObject().SetActive(false);
}

void HudManager::ShowWinMenu() {
    HideAll();
    if (winMenu) winMenu->SetActive(true);
    engine::Input::SetCursorLockMode(engine::CursorLockMode::Confined);
}
