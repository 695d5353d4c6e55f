#include "game/items/ItemHolder.h"

#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "game/hud/HudManager.h"
#include "game/items/GameManager.h"
#include "game/items/Gun.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(ItemHolder, engine::Component) {
    t.Field("currentItem", &ItemHolder::currentItem);
    t.Inject("hudManager", &ItemHolder::hudManager, Quillet::Rule::Any());
    t.Inject("gameManager", &ItemHolder::gameManager, Quillet::Rule::Any());
}

void ItemHolder::Awake() { Quillet::Injector::Inject(*this); }

void ItemHolder::EquipByType(Item::Type type) {
    // A copy: equipping a gun may lay out the children.
    const std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children) {
        Item* item = child->gameObject().GetComponent<Item>();
        if (!item || item->type != type) continue;
        if (!item->isEquiped)
            item->Equip();
        else if (const Gun* gun = child->gameObject().GetComponent<Gun>())
            gameManager->AddAmmoByType(type, gun->maxAmmo);
    }
}
