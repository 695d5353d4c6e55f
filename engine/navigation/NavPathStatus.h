#pragma once

namespace engine {

enum class NavPathStatus {
    None,      // no mesh near one of the ends
    Partial,   // the end cannot be reached: the path stops at the nearest reachable point
    Complete,
};

}  // namespace engine
