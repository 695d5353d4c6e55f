#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

// Hovers, bobbing, above the current target, faces the camera, and gives the target a
// green outline drawn through everything in front of it. Its object also carries the
// off-screen icon that leads the player to it.
class TutorialArrow : public engine::Component {
    ENGINE_TYPE(TutorialArrow)
public:
    engine::Vec3 offset{0, 2, 0};  // from the target's position (unit: m)
    float floatAmplitude = 0.25f;  // height of the bob (unit: m)
    float floatDuration = 1;       // seconds of one half of the bob

    // Shows the arrow over newTarget and outlines it; an absent target hides the arrow.
    void SetTarget(engine::GameObject* newTarget);
    // Hides the arrow and its icon; the target and the bob stay for the next SetTarget.
    void Hide();

    engine::GameObject* currentTarget() const { return target; }

protected:
    void Update() override;

private:
    void StartFloating();
    void StopFloating();
    void FaceCamera();

    engine::Ref<engine::GameObject> target;
    bool following = false;  // a live target was set: its link reads empty once it goes
    engine::Tween floatTween;
};
