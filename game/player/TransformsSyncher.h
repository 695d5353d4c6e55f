#pragma once
#include "engine/core/Component.h"

// After each frame's updates, pushes the transform changes made so far into the physics world.
class TransformsSyncher : public engine::Component {
    ENGINE_TYPE(TransformsSyncher)
protected:
    void LateUpdate() override;
};
