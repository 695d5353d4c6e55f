#pragma once
#include "engine/core/Math.h"

// Euler angles of a rotation, each within 0 to 360 degrees.
engine::Vec3 EulerFrom0To360(engine::Quat rotation);
