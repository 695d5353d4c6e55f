#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// A billboard: keeps its object's forward axis on the main camera, world up kept up.
class FaceCamera : public engine::Component {
    ENGINE_TYPE(FaceCamera)
protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> cameraTransform;  // taken at start; none without a main camera
};
