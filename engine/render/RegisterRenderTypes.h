#pragma once

namespace engine {
// Makes the render components known to scene files.
void RegisterRenderTypes();
}  // namespace engine
