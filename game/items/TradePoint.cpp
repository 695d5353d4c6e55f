/*
 * Buys what enters the trigger. OnTriggerEnter only schedules the sale; once the delay has passed,
 * SellItem pays the player, tells the tutorial and removes the object. An object without an
 * InteractableObject component is ignored.
 */
#include "game/items/TradePoint.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/common/SetupManager.h"
#include "game/interaction/InteractableObject.h"
#include "game/items/GameManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(TradePoint, engine::Component) {
    t.Inject("gameManager", &TradePoint::gameManager, Quillet::Rule::Any());
    t.Inject("tutorialManager", &TradePoint::tutorialManager, Quillet::Rule::Any());
}

void TradePoint::Awake() { Quillet::Injector::Inject(*this); }

void TradePoint::OnTriggerEnter(engine::Collider& other) {
    // Anything interactable sells, whatever its kind, value or state.
    auto* object = other.gameObject().GetComponent<InteractableObject>();
    if (!object) return;
    // A link, not a raw pointer, so the delayed call can tell whether the object still exists.
    engine::Ref<InteractableObject> link = object;
    Utility::Invoke(*this, [this, link] {
        // Gone meanwhile (sold by an earlier entry, burnt, picked): nothing is sold.
        if (engine::Alive(link.get())) SellItem(*link);
    }, kSaleDelay);
}

void TradePoint::SellItem(InteractableObject& sold) {
    gameManager->AddMoney(sold.moneyValue);
    tutorialManager->HandleTradeTask(sold);
    // Destroyed last, because the payment and the tutorial step still use the object.
    scene().Destroy(&sold.gameObject());
}
