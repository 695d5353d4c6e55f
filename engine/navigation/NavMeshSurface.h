#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavHandle.h"

namespace engine {

// Puts the static colliders below its object (itself included) into the navigation mesh:
// its own tiles are built when it becomes active (at the next navigation step or query)
// and removed when it is disabled or destroyed, leaving other surfaces' tiles alone.
// Ground that reaches the edge of its area is joined to the tiles of a surface beside it.
// It moves with a floating-origin shift without a rebuild (see NavMeshWorld).
class NavMeshSurface final : public Component {
    ENGINE_TYPE(NavMeshSurface)
public:
    // The box the mesh covers, in the object's frame (unit: m); a zero size covers the
    // box around its colliders.
    Vec3 size{0, 0, 0};
    Vec3 center{0, 0, 0};

    bool isBuilt() const;
    int tileCount() const;  // tiles of this surface in the mesh now

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckFields() const;

    NavHandle handle_;
};

}  // namespace engine
