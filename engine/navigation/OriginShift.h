#pragma once
#include <span>

#include "engine/core/Math.h"

namespace engine {

// How far the navigation frame moved, from how far each built surface moved since it
// was built (unit: m): the offset that most surfaces share within `tolerance`. On a tie
// no move (zero) wins, then the surface listed first; no surfaces give zero.
Vec3 SharedShift(std::span<const Vec3> deltas, float tolerance);

}  // namespace engine
