#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

class ItemHolder;
namespace engine {
class AudioSource;
class Button;
class GameObject;
}  // namespace engine

// A held item (the bag, the shovel, a gun): its kind, whether the player owns it, its HUD
// slot and select button, and its use.
class Item : public engine::Component {
    ENGINE_TYPE(Item)
public:
    // The kind of a held item. It also names the gun that a weapon pick-up equips and
    // the ammunition reserve that a pick-up fills.
    enum class Type { None, Bag, Revolver, Shovel, Rifle };

    engine::Ref<engine::GameObject> hudItem;          // the item's slot on the HUD
    engine::Ref<engine::GameObject> hudItemSelected;  // the slot's marker while held
    engine::Ref<engine::Button> selectButton;         // makes this item the held one
    bool isEquiped = false;                           // owned; never cleared
    bool isReloading = false;                         // a reload is under way: no switching
    bool isAttacking = false;                         // an attack is under way: no switching
    float actionRate = 15;                            // uses per second
    float nextTimeToAction = 0;                       // stamped on each use; nothing waits for it
    Type type = Type::None;

    virtual void Action() = 0;
    // Takes ownership: the item is owned from now on and its HUD slot shows.
    virtual void Equip();
    void SelectItem();
    void DeselectItem();

protected:
    // Makes the select button's press hold this item, unless the held one is busy.
    void BindSelectButton(ItemHolder* holder);
    void PlayAttackSound();

    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip attackAudio;
};

template <>
struct engine::EnumNames<Item::Type> {
    static constexpr const char* names[] = {"None", "Bag", "Revolver", "Shovel", "Rifle"};
};
