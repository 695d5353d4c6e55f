#pragma once
#include "engine/core/Component.h"

// The touch look and on-screen controls. Only its place in the scene exists so far:
// the game manager switches it off and on; the look and buttons come with their work.
class PlayerController : public engine::Component {
    ENGINE_TYPE(PlayerController)
};
