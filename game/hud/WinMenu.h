#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
}

// The win menu: its button starts a new game.
class WinMenu : public engine::Component {
    ENGINE_TYPE(WinMenu)
protected:
    void Start() override;

private:
    engine::Button* newGameButton = nullptr;
};
