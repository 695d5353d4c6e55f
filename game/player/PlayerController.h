#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayerInteractionController;
class SimpleCharacterController;
class SelectionManager;
class BridgeManager;
class ItemHolder;
namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

// The touch look and the on-screen controls. A finger dragged on the right half of the
// screen turns the player's root (sideways) and tilts this object, which carries the camera
// (up and down, within ±90 degrees). When it starts it locks the cursor and binds the
// buttons: jump, interaction (press and release), drop, shoot and reload.
class PlayerController : public engine::Component {
    ENGINE_TYPE(PlayerController)
public:
    // Joystick and mobile controls on, desktop controls off.
    void ShowControl();
    // All three off.
    void HideControl();

    float pitch() const { return xRotation; }
    int lookFinger() const { return rightTouchId; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Look();
    void UseHeldItem();
    void ReloadHeldGun();
    void CheckFields() const;

    engine::Ref<engine::Transform> playerBody;
    engine::Ref<PlayerInteractionController> playerInteractionController;
    engine::Ref<SimpleCharacterController> simpleCharacterController;
    engine::Ref<SelectionManager> selectionManager;
    engine::Ref<BridgeManager> bridgeManager;
    engine::Ref<ItemHolder> itemHolder;
    float xRotation = 0;      // the camera's pitch, degrees
    float mouseX = 0;         // this frame's yaw, degrees
    int rightTouchId = -1;    // the finger that drives the look; -1: none
    float mobileCameraSens = 12;  // replaced by 3 when the component starts
    engine::Ref<engine::GameObject> pcControllerUI;
    engine::Ref<engine::GameObject> mobileControllerUI;
    engine::Ref<engine::Transform> joystickRect;
    engine::Ref<engine::Button> jumpButton;
    engine::Ref<engine::Button> interactionButton;
    engine::Ref<engine::Button> dropButton;
    engine::Ref<engine::Button> shootButton;
    engine::Ref<engine::Button> reloadButton;
};
