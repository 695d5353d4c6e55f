#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// A held item (the bag, the shovel, a gun): its kind, whether the player owns it, and
// its use. Only ownership is here so far; selecting and using items come with them.
class Item : public engine::Component {
    ENGINE_TYPE(Item)
public:
    // The kind of a held item. It also names the gun that a weapon pick-up equips and
    // the ammunition reserve that a pick-up fills.
    enum class Type { None, Bag, Revolver, Shovel, Rifle };

    engine::Ref<engine::GameObject> hudItem;  // the item's slot on the HUD
    bool isEquiped = false;                   // owned; never cleared
    Type type = Type::None;

    virtual void Action() = 0;
    // Takes ownership: the item is owned from now on and its HUD slot shows.
    virtual void Equip();
};

template <>
struct engine::EnumNames<Item::Type> {
    static constexpr const char* names[] = {"None", "Bag", "Revolver", "Shovel", "Rifle"};
};
