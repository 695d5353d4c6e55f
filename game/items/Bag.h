#pragma once
#include "game/items/Item.h"

class SelectionManager;
class BridgeManager;
class SettingsManager;

// The bag: its use drops the last carried object again.
class Bag : public Item {
    ENGINE_TYPE(Bag)
public:
    void Action() override;

protected:
    void Awake() override;

private:
    engine::Ref<SelectionManager> selectionManager;
    engine::Ref<BridgeManager> bridgeManager;
    engine::Ref<ItemHolder> itemHolder;
    engine::Ref<SettingsManager> settingsManager;
};
