/*
 * Update works in a fixed order: read the input, deal with overlaps, find the ground, settle
 * isGrounded, choose walking or sliding, then move the capsule. The vertical speed lives in
 * verticalSpeed between frames, while velocity is built afresh each time. The contacts returned by
 * one move are kept and read in the next frame to notice ceilings. LateUpdate then uses the
 * platform and train flags set in Update to carry or parent the player.
 */
#include "game/player/SimpleCharacterController.h"

#include <algorithm>

#include "engine/core/Declare.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/character/CharacterCapsule.h"
#include "engine/physics/character/CharacterMover.h"
#include "engine/physics/character/GroundDetector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Joystick.h"
#include "game/common/SetupManager.h"
#include "game/player/MovingPlatform.h"
#include "game/train/TrainManager.h"
#include "game/wiring/Injection.h"

using namespace engine;

ENGINE_DEFINE_TYPE(SimpleCharacterController, Component) {
    t.Field("moveSpeed", &SimpleCharacterController::moveSpeed);
    t.Field("jumpSpeed", &SimpleCharacterController::jumpSpeed);
    t.Field("gravity", &SimpleCharacterController::gravity);
    t.Field("capsule", &SimpleCharacterController::capsule);
    t.Field("mover", &SimpleCharacterController::mover);
    t.Field("groundDetector", &SimpleCharacterController::groundDetector);
    t.Field("groundedIndicator", &SimpleCharacterController::groundedIndicator);
    t.Field("joystick", &SimpleCharacterController::joystick);
    t.Inject("trainManager", &SimpleCharacterController::trainManager, Quillet::Rule::Any());
    t.Operation("Jump", &SimpleCharacterController::Jump);
    t.Validate(&SimpleCharacterController::CheckFields);
}

void SimpleCharacterController::CheckFields() const {
    // Each of them is used in every frame; only the grounded indicator may be left out.
    if (!capsule) throw FieldError("capsule must name the player's character capsule", "/capsule");
    if (!mover) throw FieldError("mover must name the player's character mover", "/mover");
    if (!groundDetector) throw FieldError("groundDetector must name the player's ground detector", "/groundDetector");
    if (!joystick) throw FieldError("joystick must name the on-screen joystick", "/joystick");
}

void SimpleCharacterController::Awake() { Quillet::Injector::Inject(*this); }

void SimpleCharacterController::Start() { mover->canClimbSteepSlopes = true; }

// Can be called from outside Update, such as by a button. Clearing nextUngroundedTime ends the
// grace time at once; otherwise the next Update could still count the player as grounded and set
// the new speed back to 0.
void SimpleCharacterController::Jump() {
    if (!isGrounded) return;
    verticalSpeed = jumpSpeed;
    nextUngroundedTime = -1;
    isGrounded = false;
}

Vec3 SimpleCharacterController::GetMovementFromTrain() const { return trainManager->GetDeltaPosition(); }

void SimpleCharacterController::Update() {
    const float dt = Time::deltaTime();
    Transform& t = transform();

    float h, v;
    if (joystick->gameObject().activeSelf()) {
        h = joystick->Horizontal();
        v = joystick->Vertical();
    } else {
        h = Input::GetAxis("Horizontal");
        v = Input::GetAxis("Vertical");
    }
    velocity = (t.right() * h + t.forward() * v) * moveSpeed;

    // Colliders are gathered only when ResolveOverlaps returns false; Move below then receives
    // them.
    overlapCount = capsule->ResolveOverlaps() ? 0 : capsule->CollectOverlaps(overlaps);

    GroundInfo ground{};
    const bool found = groundDetector->DetectGround(ground);
    // Floor contact extends the deadline, finding nothing cancels it, and ground that is no floor
    // lets it run out: with floor last seen at 10.00 s, a steep slope still counts as grounded at
    // 10.01 but not at 10.03. The speed test keeps a jump from being grounded again while the
    // floor is still in reach.
    if (found && ground.isOnFloor && verticalSpeed < 0.1f)
        nextUngroundedTime = Time::time() + timeBeforeUngrounded;
    else if (!found)
        nextUngroundedTime = -1;
    isGrounded = Time::time() < nextUngroundedTime;

    if (Alive(groundedIndicator))
        groundedIndicator->material().color = isGrounded ? Color{0, 1, 0, 1} : Color{0, 0, 1, 1};

    // Cleared in each frame, unlike isOnTrain, which changes only on grounded frames with a
    // collider. A player who jumps on the train therefore stays parented to it in the air.
    isOnMovingPlatform = false;

    // Comes after the ground test and before the mode is chosen, so the jump already moves the
    // player in this frame.
    if (isGrounded && Input::GetButtonDown("Jump")) {
        verticalSpeed = jumpSpeed;
        nextUngroundedTime = -1;
        isGrounded = false;
    }

    if (isGrounded) {
        mover->mode = CharacterMover::Mode::Walk;
        // Keeps gravity from piling up on the ground, so walking off an edge starts the fall from
        // 0.
        verticalSpeed = 0;
        if (found && ground.collider) {
            GameObject& groundObject = ground.collider->gameObject();
            movingPlatform = groundObject.GetComponent<MovingPlatform>();
            isOnMovingPlatform = movingPlatform != nullptr;
            isOnTrain = Utility::HasLayerInParent(&groundObject, "Train");
        }
    } else {
        mover->mode = CharacterMover::Mode::Slide;
        const Vec3 up = t.up();
        // These contacts come from the previous frame's move. A normal within about 45 degrees of
        // straight down means a ceiling, and a rise of 8 becomes a fall of 2. Stopping at the
        // first match keeps a second ceiling contact from flipping the speed again.
        for (int i = 0; i < contactCount; ++i)
            if (glm::dot(moveContacts[static_cast<size_t>(i)].normal, up) < -0.7f) {
                verticalSpeed *= -0.25f;
                break;
            }
        // Gravity is negative, so the limit is a lower bound: at -25, a fall from rest reaches -12
        // after 0.48 s and gets no faster.
        verticalSpeed = std::max(verticalSpeed + dt * gravity, minVerticalSpeed);
        velocity += up * verticalSpeed;
    }

    contactCount = mover->Move(velocity * dt, found, ground, overlapCount, overlaps, moveContacts);
}

void SimpleCharacterController::LateUpdate() {
    // The platform may have been destroyed since Update found it.
    if (isOnMovingPlatform && Alive(movingPlatform)) CarryWithPlatform();
    if (isOnTrain)
        transform().SetParent(&trainManager->transform(), true);
    else
        transform().SetParent(nullptr, true);
}

void SimpleCharacterController::CarryWithPlatform() {
    Transform& t = transform();
    Vec3 dp;
    Quat dq;
    movingPlatform->GetDeltaPositionAndRotation(dp, dq);
    // Turning the platform also swings the player around its centre. The offset r becomes dq * r,
    // so the difference is added to the platform's own shift: half a turn with r = (2, 0, 0) adds
    // (-4, 0, 0).
    const Vec3 r = t.position() - movingPlatform->transform().position();
    t.Translate(dp + (dq * r) - r, Space::World);

    float angle;
    Vec3 axis;
    ToAngleAxis(dq, angle, axis);
    const float d = glm::dot(axis, t.up());
    // The same turn can be given about an axis pointing up or down, so the sign follows the axis:
    // 3 about a downward axis is a yaw of -3. An axis nearly level with the ground gives no yaw,
    // which keeps the player from spinning on a tipping platform.
    const float yaw = (d > -0.1f && d < 0.1f) ? 0.0f : (d >= 0.1f ? angle : -angle);
    t.Rotate(kUp, yaw, Space::Self);
}
