#pragma once

namespace engine {

// None: free cursor; Locked: held at the centre of the window; Confined: kept inside it.
enum class CursorLockMode { None, Locked, Confined };

}  // namespace engine
