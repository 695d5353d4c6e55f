#include "game/items/GameManager.h"

#include "engine/core/Declare.h"
#include "game/items/ItemHolder.h"
#include "game/player/PlayerController.h"
#include "game/player/SimpleCharacterController.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(GameManager, engine::Component) {
    t.Inject("simpleCharacterController", &GameManager::simpleCharacterController, Quillet::Rule::Any());
    t.Inject("playerController", &GameManager::playerController, Quillet::Rule::Any());
    t.Inject("itemHolder", &GameManager::itemHolder, Quillet::Rule::Any());
    t.Operation("DisableControl", &GameManager::DisableControl);
    t.Operation("EnableControl", &GameManager::EnableControl);
}

void GameManager::Awake() { Quillet::Injector::Inject(*this); }

void GameManager::DisableControl() {
    simpleCharacterController->SetEnabled(false);
    playerController->SetEnabled(false);
    itemHolder->SetEnabled(false);
}

void GameManager::EnableControl() {
    simpleCharacterController->SetEnabled(true);
    playerController->SetEnabled(true);
    itemHolder->SetEnabled(true);
}
