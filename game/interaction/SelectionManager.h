#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/interaction/InteractableObject.h"

class HudManager;
class NotificationManager;
class LocationManager;
class SimpleCharacterController;
class TrainManager;
class SoundManager;
namespace engine {
class Camera;
class Transform;
}

// Finds the interactable object in the middle of the view each frame, outlines it and
// shows its prompt; keeps the carried inventory, a stack of object types.
class SelectionManager : public engine::Component {
    ENGINE_TYPE(SelectionManager)
public:
    engine::Ref<InteractableObject> lastInteractableObject;  // the object in aim, or none
    std::vector<InteractableObject::Type> inventory;        // oldest first; the last is the top

    void AddToInventory(const InteractableObject& interactable);
    // Drops the top entry again as a new object thrown from the drop point.
    void RemoveFromInventory();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static constexpr float kCastRadius = 1;
    static constexpr float kCastDistance = 8;
    static constexpr float kThrowSpeed = 5;
    static constexpr float kDropAimDelay = 0.5f;

    // The interactable hit by this frame's cast when it may be used, else null.
    InteractableObject* FindAimed();
    void TryHideOutline();
    std::string InventoryText() const;

    engine::Ref<HudManager> hudManager;
    engine::Ref<NotificationManager> notificationManager;
    engine::Ref<LocationManager> locationManager;
    engine::Ref<SimpleCharacterController> simpleCharacterController;
    engine::Ref<TrainManager> trainManager;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<engine::Transform> dropItemPoint;
    const float hideOutlineDelay = 0.1f;
    float lastHitTime = 0;
    unsigned aimMask = 0;
    engine::Ref<engine::Camera> view;  // the scene's main camera
};
