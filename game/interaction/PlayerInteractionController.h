#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SelectionManager;
class GameManager;
class ItemHolder;
class NotificationManager;
class TutorialManager;
class SoundManager;
class InteractableObject;
namespace engine {
class Image;
}

// Acts on the object in aim when the E key or the on-screen interaction button goes
// down: picks it, pushes it, or starts a paid hold that buys it after holdTime seconds.
// Releasing either ends the hold; both share it.
class PlayerInteractionController : public engine::Component {
    ENGINE_TYPE(PlayerInteractionController)
public:
    float holdTime = 1;
    engine::Ref<engine::Image> progressBar;  // optional

    void CheckInteraction();
    void ResetInteraction();

protected:
    void Awake() override;
    void Update() override;

private:
    void PickObject(InteractableObject& object);
    void Buy();
    void ShowProgress(float fraction);

    engine::Ref<SelectionManager> selectionManager;
    engine::Ref<GameManager> gameManager;
    engine::Ref<ItemHolder> itemHolder;
    engine::Ref<NotificationManager> notificationManager;
    engine::Ref<TutorialManager> tutorialManager;
    engine::Ref<SoundManager> soundManager;
    float currentHoldTime = 0;
    bool isHoldingE = false;
    engine::Ref<InteractableObject> currentItem;
};
