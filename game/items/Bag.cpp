/*
 * Makes the carried inventory usable as an item: its action drops the top entry through
 * SelectionManager, and does nothing when the inventory is empty.
 */
#include "game/items/Bag.h"

#include "game/interaction/SelectionManager.h"
#include "game/items/ItemHolder.h"
#include "game/services/BridgeManager.h"
#include "game/settings/SettingsManager.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(Bag, Item) {
    t.Inject("selectionManager", &Bag::selectionManager, Quillet::Rule::Any());
    t.Inject("bridgeManager", &Bag::bridgeManager, Quillet::Rule::Any());
    t.Inject("itemHolder", &Bag::itemHolder, Quillet::Rule::Any());
    t.Inject("settingsManager", &Bag::settingsManager, Quillet::Rule::Any());
}

void Bag::Awake() {
    Quillet::Injector::Inject(*this);
    // Needs the itemHolder that the injection above has just filled in.
    BindSelectButton(itemHolder);
}

void Bag::Action() { selectionManager->RemoveFromInventory(); }
