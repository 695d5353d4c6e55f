#pragma once
#include "engine/core/Component.h"

class SimpleCharacterController;
class PlayerController;
class ItemHolder;

// Switches the player's controls off at the end of a run and on again.
// Money and ammunition come with the items and trade work.
class GameManager : public engine::Component {
    ENGINE_TYPE(GameManager)
public:
    void DisableControl();
    void EnableControl();

protected:
    void Awake() override;

private:
    SimpleCharacterController* simpleCharacterController = nullptr;
    PlayerController* playerController = nullptr;
    ItemHolder* itemHolder = nullptr;
};
