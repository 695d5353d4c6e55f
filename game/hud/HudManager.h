#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// The HUD's one manager. This far it ends the run's screen with the win menu;
// the intro panel, counters and prompts come with the rest of the HUD.
class HudManager : public engine::Component {
    ENGINE_TYPE(HudManager)
public:
    void HideAll();
    void ShowWinMenu();

private:
    engine::GameObject* winMenu = nullptr;
};
