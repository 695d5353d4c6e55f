#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// The win menu: its button starts a new game.
class WinMenu : public engine::Component {
    ENGINE_TYPE(WinMenu)
public:
    // A new game: the active scene again, by its name. Money, the reserves, the sound
    // switches and the language are process-wide and keep their values.
    static void NewGame();

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> newGameButton;
};
