#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// An animated model that hands the motion its animation gives it to its parent.
class Model : public engine::Component {
    ENGINE_TYPE(Model)
protected:
    void Start() override;
    void Update() override;

private:
    engine::Quat startRotation = engine::IdentityQuat();
};
