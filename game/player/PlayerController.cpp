#include "game/player/PlayerController.h"

#include "engine/core/Declare.h"

ENGINE_DEFINE_TYPE(PlayerController, engine::Component) {}
