/*
 * Registers the box's size and centre and checks them: each size must be finite and above 0, while
 * the centre may be any finite point.
 */
#include "engine/navigation/NavMeshBlockVolume.h"

#include <cmath>
#include <string>

#include "engine/core/Declare.h"

namespace engine {

ENGINE_DEFINE_TYPE(NavMeshBlockVolume, Component) {
    t.Field("size", &NavMeshBlockVolume::size);
    t.Field("center", &NavMeshBlockVolume::center);
    t.Validate(&NavMeshBlockVolume::CheckFields);
}

void NavMeshBlockVolume::CheckFields() const {
    for (int i = 0; i < 3; ++i) {
        // The first bad axis is reported: size (2, 0, 1) names /size/1.
        if (!std::isfinite(size[i]) || size[i] <= 0)
            throw FieldError("size must hold three numbers above 0", "/size/" + std::to_string(i));
        if (!std::isfinite(center[i])) throw FieldError("center must hold three finite numbers", "/center/" + std::to_string(i));
    }
}

}  // namespace engine
