#pragma once
#include "engine/core/Component.h"

namespace Quillet {

// Injects every component of the scene's active objects in one pass, before any
// other component of the scene is created.
class MassInjector : public engine::Component {
    ENGINE_TYPE(MassInjector)
protected:
    int CreationOrder() const override { return -1000; }
    void Awake() override;
};

}  // namespace Quillet
