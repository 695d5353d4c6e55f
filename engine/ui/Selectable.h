#pragma once
#include "engine/core/Component.h"

namespace engine {

// The part that every widget a player operates shares: whether it takes presses.
class Selectable : public Component {
    ENGINE_TYPE(Selectable)
public:
    bool interactable = true;

    // Its own flag and those of the canvas groups above it.
    bool IsInteractable() const;
};

}  // namespace engine
