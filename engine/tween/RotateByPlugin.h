#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

// Adds Euler angles to a local rotation about the object's own axes, so a full
// turn (or more) is a turn and not a no-op.
class RotateByPlugin final : public TweenPlugin {
public:
    RotateByPlugin(Transform& transform, Vec3 byDegrees) : transform_(&transform), by_(byDegrees) {}

    void Capture() override { start_ = transform_->localRotation(); }
    void Apply(float progress, Ease ease) override {
        transform_->SetLocalRotation(start_ * FromEuler(by_ * EvaluateEase(ease, progress)));
    }

private:
    Transform* transform_;
    Vec3 by_;
    Quat start_ = IdentityQuat();
};

}  // namespace engine
