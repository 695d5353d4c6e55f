#pragma once
#include "engine/core/Component.h"

// Holds the player's items. Only its place in the scene exists so far: the game
// manager switches it off and on; equipping and switching come with the held items.
class ItemHolder : public engine::Component {
    ENGINE_TYPE(ItemHolder)
};
