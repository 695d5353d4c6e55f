#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A box where agents do not walk: the surface it lies below leaves out the ground inside
// the box's footprint, from its bottom to its top, and keeps the agent radius clear around
// it. Only the navigation mesh sees it (physics does not), so it suits ground that moving
// bodies run over. Read when its surface is built; the box may turn about the vertical only
// (its bottom face gives the footprint).
class NavMeshBlockVolume final : public Component {
    ENGINE_TYPE(NavMeshBlockVolume)
public:
    // In the object's frame (unit: m).
    Vec3 size{1, 1, 1};
    Vec3 center{0, 0, 0};

private:
    void CheckFields() const;
};

}  // namespace engine
