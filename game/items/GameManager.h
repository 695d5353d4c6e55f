#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/items/Item.h"

class SimpleCharacterController;
class PlayerController;
class HudManager;
class NotificationManager;
class ItemHolder;

// The one road by which money is gained or spent and picked-up ammunition reaches a
// reserve, each time with a notification and the HUD updated; it also switches the
// player's controls off at the end of a run and on again.
class GameManager : public engine::Component {
    ENGINE_TYPE(GameManager)
public:
    void DisableControl();
    void EnableControl();
    // A gain (0 or more) or a payment (negative).
    void AddMoney(int amount);
    void AddAmmoByType(Item::Type type, int ammo);

protected:
    void Awake() override;

private:
    engine::Ref<SimpleCharacterController> simpleCharacterController;
    engine::Ref<PlayerController> playerController;
    engine::Ref<HudManager> hudManager;
    engine::Ref<NotificationManager> notificationManager;
    engine::Ref<ItemHolder> itemHolder;
};
