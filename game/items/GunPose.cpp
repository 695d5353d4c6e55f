/*
 * Wraps each angle: fmod keeps the sign, so -370 becomes -10, then 350.
 */
#include "game/items/GunPose.h"

#include <cmath>

engine::Vec3 EulerFrom0To360(engine::Quat rotation) {
    engine::Vec3 e = engine::ToEuler(rotation);
    for (int i = 0; i < 3; ++i) {
        e[i] = std::fmod(e[i], 360.0f);
        if (e[i] < 0) e[i] += 360.0f;
    }
    return e;
}
