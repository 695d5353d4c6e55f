#pragma once

namespace engine {

// Makes the character movement components known to scene and template files.
void RegisterCharacterTypes();

}  // namespace engine
