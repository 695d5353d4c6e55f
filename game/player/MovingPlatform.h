#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Moves back and forth between its first two children at a constant speed while
// turning slowly about its up axis.
class MovingPlatform : public engine::Component {
    ENGINE_TYPE(MovingPlatform)
public:
    float speed = 2;
    float angularSpeed = 1;

    void GetDeltaPositionAndRotation(engine::Vec3& position, engine::Quat& rotation) const {
        position = deltaPosition;
        rotation = deltaRotation;
    }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> start;
    engine::Ref<engine::Transform> end;
    engine::Vec3 deltaPosition{0, 0, 0};
    engine::Quat deltaRotation = engine::IdentityQuat();
    bool isMovingForward = true;
};
