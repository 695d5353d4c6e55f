#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/items/Item.h"

class HudManager;
class GameManager;
namespace engine {
class GameObject;
}

// Holds the player's items, its direct children: shows the held one alone, lays the HUD
// out for its kind, and changes it on a select button, the scroll wheel or a gun pick-up.
class ItemHolder : public engine::Component {
    ENGINE_TYPE(ItemHolder)
public:
    engine::Ref<engine::GameObject> currentItem;  // the held item

    // Shows the held item alone, marks its slot and lays out the HUD; nothing without one.
    void SelectCurrentItem();
    // Equips every item of that kind; one already owned adds its gun's clip size to
    // the reserve instead.
    void EquipByType(Item::Type type);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void DeselectAll();
    int CountEquiped();
    void SelectNextItem();
    void SelectPreviousItem();
    bool HeldItemBusy() const;
    void Hold(engine::GameObject& item);

    engine::Ref<HudManager> hudManager;
    engine::Ref<GameManager> gameManager;
};
