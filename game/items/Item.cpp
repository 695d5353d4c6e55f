#include "game/items/Item.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"

ENGINE_DEFINE_TYPE(Item, engine::Component) {
    t.Field("hudItem", &Item::hudItem);
    t.Field("isEquiped", &Item::isEquiped);
    t.Field("type", &Item::type);
}

void Item::Equip() {
    isEquiped = true;
    if (hudItem) hudItem->SetActive(true);
}
