#pragma once

namespace engine {

// What a finger did in this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace engine
