#pragma once

namespace engine {

// Makes the widget classes known to the scene loader by name.
void RegisterUiTypes();

}  // namespace engine
