#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/character/CharacterMover.h"
#include "engine/physics/character/MoveContact.h"

class MovingPlatform;
class TrainManager;
namespace engine {
class CharacterCapsule;
class CharacterMover;
class Collider;
class GroundDetector;
class Joystick;
class MeshRenderer;
}  // namespace engine

// Moves the player's capsule: input, overlaps, ground with a short grace time, jumps,
// gravity and a bounce off ceilings; after the frame it carries the player with a
// moving platform and parents it to the train while it stands on the train.
class SimpleCharacterController : public engine::Component {
    ENGINE_TYPE(SimpleCharacterController)
public:
    float moveSpeed = 5;
    float jumpSpeed = 8;
    float gravity = -25;
    engine::Ref<engine::CharacterCapsule> capsule;
    engine::Ref<engine::CharacterMover> mover;
    engine::Ref<engine::GroundDetector> groundDetector;
    engine::Ref<engine::MeshRenderer> groundedIndicator;
    bool isOnTrain = false;
    engine::Vec3 velocity{0, 0, 0};

    void Jump();
    engine::Vec3 GetMovementFromTrain() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    static constexpr float minVerticalSpeed = -12;
    static constexpr float timeBeforeUngrounded = 0.02f;

    void CarryWithPlatform();
    // Rejects a scene that leaves out a part of the movement.
    void CheckFields() const;

    float verticalSpeed = 0;
    float nextUngroundedTime = -1;
    std::array<engine::Collider*, 5> overlaps{};
    int overlapCount = 0;
    std::array<engine::MoveContact, engine::CharacterMover::kMaxContacts> moveContacts{};
    int contactCount = 0;
    bool isOnMovingPlatform = false;
    engine::Ref<MovingPlatform> movingPlatform;
    engine::Ref<TrainManager> trainManager;
    engine::Ref<engine::Joystick> joystick;
    bool isGrounded = false;
};
