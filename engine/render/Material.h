#pragma once
#include "engine/core/Math.h"

namespace engine {

// A renderer's own material: what the game changes of it is its colour.
struct Material {
    Color color = kWhite;
};

}  // namespace engine
