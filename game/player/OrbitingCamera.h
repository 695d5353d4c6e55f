#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Component.h"

// A camera orbiting a target under the mouse axes.
class OrbitingCamera : public engine::Component {
    ENGINE_TYPE(OrbitingCamera)
public:
    engine::Ref<engine::Transform> target;
    float verticalOffset = 0;
    float distance = 5;
    float sensitivity = 100;

protected:
    void LateUpdate() override;

private:
    void CheckFields() const;

    float yRot = 0;
    float xRot = 20;
};
