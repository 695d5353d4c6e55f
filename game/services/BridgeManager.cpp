#include "game/services/BridgeManager.h"

#include "engine/core/Declare.h"

ENGINE_DEFINE_TYPE(BridgeManager, engine::Component) {}
