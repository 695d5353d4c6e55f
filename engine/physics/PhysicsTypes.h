#pragma once

namespace engine {

// Makes the physics components known to scene and template files.
void RegisterPhysicsTypes();

}  // namespace engine
