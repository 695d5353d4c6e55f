#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/TweenLerp.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

// Turns an object's forward axis toward a world point; the end rotation is worked
// out when the tween starts, from where the object is then.
class LookAtPlugin final : public TweenPlugin {
public:
    LookAtPlugin(Transform& transform, Vec3 towards, Vec3 up) : transform_(&transform), towards_(towards), up_(up) {}

    void Capture() override {
        start_ = transform_->rotation();
        end_ = LookRotation(towards_ - transform_->position(), up_);
    }
    void Apply(float progress, Ease ease) override {
        transform_->SetRotation(TweenLerp(start_, end_, EvaluateEase(ease, progress)));
    }

private:
    Transform* transform_;
    Vec3 towards_;
    Vec3 up_;
    Quat start_ = IdentityQuat();
    Quat end_ = IdentityQuat();
};

}  // namespace engine
