#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPushable.h"

class HudManager;
class TrainManager;
namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

// The wheel at the bridge: a push runs a timed operation (the wheel spins, the bridge
// lowers, the HUD counts down, the enemies come) after which the blocked train is free.
class BridgeLever : public engine::Component, public IPushable {
    ENGINE_TYPE(BridgeLever)
public:
    float operationDuration = 120;  // seconds
    float rotationSpeed = 30;       // degrees per second of the wheel
    engine::Ease movementEase = engine::Ease::Linear;
    engine::Ref<engine::AudioSource> wheelSound;  // optional
    engine::Ref<engine::Transform> bridgeTransform;
    float bridgeStartAngle = -60;  // degrees about the bridge's local x axis
    float bridgeEndAngle = 0;
    engine::Ref<engine::GameObject> endBorder;
    engine::Ref<engine::GameObject> endEnemies;

    void PushAction() override;
    bool operating() const { return isOperating; }
    float remaining() const { return remainingTime; }

    // The countdown as the HUD shows it: "mm:ss", white from 10 s up, and in each of
    // the last ten seconds a blend from yellow to red as the second runs out.
    static std::string TimerText(float seconds);
    static engine::Color TimerColor(float seconds);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartOperation();
    void UpdateTimerDisplay(float seconds);
    void CompleteOperation();
    void CheckFields() const;

    bool isOperating = false;
    engine::Tween wheelRotationTween;
    engine::Tween bridgeMovementTween;
    float remainingTime = 0;
    engine::Ref<engine::Transform> wheelTransform;
    engine::Ref<HudManager> hudManager;
    engine::Ref<TrainManager> trainManager;
};
