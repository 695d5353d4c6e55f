/*
 * Keeps one of the child items in hand and makes the scene and HUD agree with that choice. The
 * scroll wheel leads to SelectNextItem or SelectPreviousItem, which walk the owned children in
 * order and pass their pick to Hold. Hold sets currentItem and calls SelectCurrentItem, which
 * rebuilds the view from that link alone. EquipByType handles pick-ups, turning a repeated gun
 * into ammunition through GameManager.
 */
#include "game/items/ItemHolder.h"

#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/hud/HudManager.h"
#include "game/items/GameManager.h"
#include "game/items/Gun.h"
#include "game/wiring/Injection.h"

using engine::GameObject;

ENGINE_DEFINE_TYPE(ItemHolder, engine::Component) {
    t.Field("currentItem", &ItemHolder::currentItem);
    t.Inject("hudManager", &ItemHolder::hudManager, Quillet::Rule::Any());
    t.Inject("gameManager", &ItemHolder::gameManager, Quillet::Rule::Any());
}

namespace {
Item* ItemOf(GameObject* g) { return g ? g->GetComponent<Item>() : nullptr; }
void SetActive(GameObject* g, bool active) {
    if (g) g->SetActive(active);
}
}  // namespace

void ItemHolder::Awake() { Quillet::Injector::Inject(*this); }

// Shows the item named by the currentItem field; this needs the HUD link filled in Awake.
void ItemHolder::Start() { SelectCurrentItem(); }

void ItemHolder::Update() {
    if (engine::Input::GetAxis("Mouse ScrollWheel") > 0) SelectNextItem();
    if (engine::Input::GetAxis("Mouse ScrollWheel") < 0) SelectPreviousItem();
}

void ItemHolder::SelectCurrentItem() {
    if (!currentItem) return;
    // Hides every child, the held one included, so it has to come before the held item is
    // activated and marked.
    DeselectAll();
    currentItem->SetActive(true);
    Item* item = ItemOf(currentItem);
    if (item) item->SelectItem();

    const Item::Type type = item ? item->type : Item::Type::None;
    // Every kind other than bag and shovel counts as a gun here, None included; the ammunition
    // label further asks for a Gun component.
    const bool bag = type == Item::Type::Bag, shovel = type == Item::Type::Shovel, gun = !bag && !shovel;
    SetActive(hudManager->shootPCButton, gun);
    SetActive(hudManager->attackPCButton, shovel);
    SetActive(hudManager->dropPCButton, bag);
    SetActive(hudManager->reloadPCButton, gun);
    // On mobile the shovel shares the guns' button, so only the bag hides it.
    SetActive(hudManager->shootMobileButton, !bag);
    SetActive(hudManager->dropMobileButton, bag);
    SetActive(hudManager->reloadMobileButton, gun);
    const Gun* held = currentItem->GetComponent<Gun>();
    if (gun && held)
        hudManager->ShowAmmo(held->type, held->currentAmmo);
    else
        hudManager->HideAmmo();

    // With a single owned item there is nothing to change to.
    if (CountEquiped() >= 2) SetActive(hudManager->changePCButton, true);
}

void ItemHolder::DeselectAll() {
    for (engine::Transform* child : transform().children()) {
        if (Item* item = ItemOf(&child->gameObject())) item->DeselectItem();
        child->gameObject().SetActive(false);
    }
}

int ItemHolder::CountEquiped() {
    int n = 0;
    for (engine::Transform* child : transform().children())
        if (const Item* item = ItemOf(&child->gameObject()); item && item->isEquiped) ++n;
    return n;
}

// The same test as the select button makes; with nothing held the answer is no.
bool ItemHolder::HeldItemBusy() const {
    const Item* held = ItemOf(currentItem);
    return held && (held->isReloading || held->isAttacking);
}

void ItemHolder::Hold(GameObject& item) {
    currentItem = &item;
    SelectCurrentItem();
}

void ItemHolder::SelectNextItem() {
    if (transform().children().empty() || HeldItemBusy()) return;
    GameObject* first = nullptr;
    GameObject* previous = nullptr;
    for (engine::Transform* child : transform().children()) {
        GameObject& g = child->gameObject();
        const Item* item = ItemOf(&g);
        if (!item || !item->isEquiped) continue;
        if (!first) first = &g;
        // previous trails one owned item behind, so a match means this child follows the held one.
        // If A and C are owned, B is not and A is held, the loop skips B and picks C.
        if (previous && previous == currentItem.get()) {
            Hold(g);
            return;
        }
        previous = &g;
    }
    // The held item was the last owned one. With a single owned item, first is that same item and
    // it is simply held again.
    if (previous && previous == currentItem.get()) Hold(*first);  // wrap around
}

void ItemHolder::SelectPreviousItem() {
    if (transform().children().empty() || HeldItemBusy()) return;
    std::vector<GameObject*> equipped;
    for (engine::Transform* child : transform().children())
        if (const Item* item = ItemOf(&child->gameObject()); item && item->isEquiped) equipped.push_back(&child->gameObject());
    if (equipped.empty()) return;
    const int count = static_cast<int>(equipped.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (equipped[static_cast<size_t>(i)] == currentItem.get()) at = i;
    // Adding count keeps the index from going negative: with 3 items at index 0, (0 - 1 + 3) % 3
    // is 2, the last one. If the held object is not among the owned items, at stays -1 and the
    // last one is picked.
    Hold(*equipped[static_cast<size_t>(at < 0 ? count - 1 : (at - 1 + count) % count)]);
}

void ItemHolder::EquipByType(Item::Type type) {
    // A copy: equipping a gun may lay out the children.
    const std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children) {
        Item* item = child->gameObject().GetComponent<Item>();
        if (!item || item->type != type) continue;
        // Equipping a gun also puts it in the hand; the base Equip leaves the held item as it is.
        if (!item->isEquiped)
            item->Equip();
        else if (const Gun* gun = child->gameObject().GetComponent<Gun>())
            gameManager->AddAmmoByType(type, gun->maxAmmo);
    }
}
