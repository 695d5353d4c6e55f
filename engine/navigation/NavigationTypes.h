#pragma once

namespace engine {

// Makes the navigation components known to scene and template files.
void RegisterNavigationTypes();

}  // namespace engine
