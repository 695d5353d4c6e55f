#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameManager;
class TutorialManager;
class InteractableObject;

// A trigger where goods are sold: every interactable object that enters is sold half a
// second later for its money value and destroyed.
class TradePoint : public engine::Component {
    ENGINE_TYPE(TradePoint)
public:
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;

private:
    static constexpr float kSaleDelay = 0.5f;

    void SellItem(InteractableObject& sold);

    engine::Ref<GameManager> gameManager;
    engine::Ref<TutorialManager> tutorialManager;
};
