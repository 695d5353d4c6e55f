/*
 * Provides what the held items share: ownership, the HUD slot and its marker, the select button
 * and the attack sound. Equip records ownership but does not change the held item. Switching goes
 * through ItemHolder, whose SelectCurrentItem redraws everything from currentItem. The HUD
 * objects, the button and the sound are optional, and each is checked before use.
 */
#include "game/items/Item.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/items/ItemHolder.h"

ENGINE_DEFINE_TYPE(Item, engine::Component) {
    t.Field("hudItem", &Item::hudItem);
    t.Field("hudItemSelected", &Item::hudItemSelected);
    t.Field("selectButton", &Item::selectButton);
    t.Field("audioSource", &Item::audioSource);
    t.Field("attackAudio", &Item::attackAudio);
    t.Field("isEquiped", &Item::isEquiped);
    t.Field("actionRate", &Item::actionRate);
    t.Field("type", &Item::type);
}

void Item::Equip() {
    isEquiped = true;
    if (hudItem) hudItem->SetActive(true);
}

void Item::SelectItem() {
    if (hudItemSelected) hudItemSelected->SetActive(true);
}

void Item::DeselectItem() {
    if (hudItemSelected) hudItemSelected->SetActive(false);
}

void Item::BindSelectButton(ItemHolder* holder) {
    if (!selectButton || !holder) return;
    // Links, not pointers: the button may outlive the item or the holder.
    selectButton->onClick.AddListener([self = engine::Ref<Item>(this), h = engine::Ref<ItemHolder>(holder)] {
        Item* item = self;
        ItemHolder* owner = h;
        if (!item || !owner) return;
        engine::GameObject* held = owner->currentItem;
        const Item* heldItem = held ? held->GetComponent<Item>() : nullptr;
        // A press while the held item is busy is dropped, not remembered for later.
        if (heldItem && (heldItem->isReloading || heldItem->isAttacking)) return;
        // Set before the call, because SelectCurrentItem reads currentItem to know what to show.
        owner->currentItem = &item->gameObject();
        owner->SelectCurrentItem();
    });
}

void Item::PlayAttackSound() {
    if (audioSource && attackAudio) audioSource->PlayOneShot(attackAudio);
}
