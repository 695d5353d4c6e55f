#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayerInteractionController;
namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

// The touch look and on-screen controls. So far: showing and hiding the controls, and
// the interaction button (press to act, hold to buy). The look and the other buttons
// come with their work; the game manager switches the component off and on.
class PlayerController : public engine::Component {
    ENGINE_TYPE(PlayerController)
public:
    // Joystick and mobile controls on, desktop controls off.
    void ShowControl();
    // All three off.
    void HideControl();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<PlayerInteractionController> playerInteractionController;
    engine::Ref<engine::GameObject> pcControllerUI;
    engine::Ref<engine::GameObject> mobileControllerUI;
    engine::Ref<engine::Transform> joystickRect;
    engine::Ref<engine::Button> interactionButton;
};
