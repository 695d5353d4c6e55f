#include "game/items/ItemHolder.h"

#include "engine/core/Declare.h"

ENGINE_DEFINE_TYPE(ItemHolder, engine::Component) {}
