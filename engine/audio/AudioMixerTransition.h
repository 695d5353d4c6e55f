#pragma once
#include <string>

namespace engine {

// One snapshot change a mixer was asked for, as the mixer records it.
struct AudioMixerTransition {
    std::string snapshot;
    float duration = 0;  // seconds
    float time = 0;      // unscaled time of the request
};

}  // namespace engine
