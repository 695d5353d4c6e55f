#pragma once

namespace engine {

// A component's record in the navigation world: slot plus generation, so that a
// record let go (or a scene unloaded) is never mistaken for a newer one.
struct NavHandle {
    int slot = -1;
    unsigned generation = 0;
};

}  // namespace engine
