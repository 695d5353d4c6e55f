#pragma once
#include <string_view>

namespace engine {

// Where an animator stands: its current state and how far its clip has played.
struct StateInfo {
    std::string_view name;  // the state's name (lives as long as the controller)
    int index = -1;         // the state's position in the controller file
    // Clip time over clip length: 0 on entry, 1 at the clip's end. It goes on growing
    // past 1 (a looping clip's whole part counts the loops played).
    float normalizedTime = 0;
    float length = 0;  // seconds of the clip at speed 1
    float speed = 1;   // the state's own speed (the animator's speed multiplies it)
    bool loop = false;

    bool IsName(std::string_view n) const { return name == n; }
};

}  // namespace engine
