#include "engine/physics/QueryFilter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"

namespace engine {

bool QueryFilter::Accepts(const Collider& c) const {
    if (c.isTrigger() && !hitTriggers) return false;
    const int layer = c.gameObject().layer();
    if (layer < 0 || layer >= Layers::kCount || ((layerMask >> layer) & 1u) == 0) return false;
    return std::find(ignore.begin(), ignore.end(), &c) == ignore.end();
}

}  // namespace engine
