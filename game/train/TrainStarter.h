#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/interaction/IPushable.h"

class TrainManager;

// The start lever in the cabin: a push starts or stops the engine and swings the lever
// out and back. Pushes are ignored while it swings.
class TrainStarter : public engine::Component, public IPushable {
    ENGINE_TYPE(TrainStarter)
public:
    float pullAngle = -45;       // degrees added to the local x angle
    float pullDuration = 0.3f;   // seconds
    float returnDuration = 0.5f; // seconds
    float delayBeforeReturn = 0.2f;
    engine::Ease pullEase = engine::Ease::OutBack;
    engine::Ease returnEase = engine::Ease::OutBounce;

    void PushAction() override;
    void PullLever();
    bool animating() const { return isAnimating; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<TrainManager> trainManager;
    engine::Vec3 originalRotation{0, 0, 0};
    bool isAnimating = false;
};
