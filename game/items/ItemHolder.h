#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/items/Item.h"

class HudManager;
class GameManager;
namespace engine {
class GameObject;
}

// Holds the player's items, its direct children. So far: the held item and equipping a
// picked-up weapon; selecting, switching and the HUD layout come with the held items.
class ItemHolder : public engine::Component {
    ENGINE_TYPE(ItemHolder)
public:
    engine::Ref<engine::GameObject> currentItem;  // the held item

    // Equips every item of that kind; one already owned adds its gun's clip size to
    // the reserve instead.
    void EquipByType(Item::Type type);

protected:
    void Awake() override;

private:
    engine::Ref<HudManager> hudManager;
    engine::Ref<GameManager> gameManager;
};
