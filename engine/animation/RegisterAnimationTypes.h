#pragma once

namespace engine {

// Makes the Animator component known to scene files.
void RegisterAnimationTypes();

}  // namespace engine
