/*
 * Ties a surface's tiles to its enabled state: enabling registers it with NavMeshWorld, and
 * disabling removes its record and tiles. The handle kept in between answers the questions about
 * the build.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <cmath>

#include "engine/core/Declare.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshWorld.h"

namespace engine {

ENGINE_DEFINE_TYPE(NavMeshSurface, Component) {
    t.Field("size", &NavMeshSurface::size);
    t.Field("center", &NavMeshSurface::center);
    t.Validate(&NavMeshSurface::CheckFields);
}

void NavMeshSurface::CheckFields() const {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(size[i]) || size[i] < 0)
            throw FieldError("size must hold three numbers of at least 0", "/size/" + std::to_string(i));
}

// Only makes a record; the tiles are built at the world's next Prepare, so isBuilt is false right
// after this.
void NavMeshSurface::OnEnable() { handle_ = scene().engine().Service<NavMeshWorld>().AddSurface(*this); }

// Destruction disables first, so this is where the tiles go either way.
void NavMeshSurface::OnDisable() {
    // Resets handle_ too, so isBuilt then gives false and tileCount 0.
    if (auto* world = scene().engine().FindService<NavMeshWorld>()) world->RemoveSurface(handle_);
}

bool NavMeshSurface::isBuilt() const {
    auto* world = scene().engine().FindService<NavMeshWorld>();
    return world && world->SurfaceBuilt(handle_);
}

int NavMeshSurface::tileCount() const {
    auto* world = scene().engine().FindService<NavMeshWorld>();
    return world ? world->SurfaceTileCount(handle_) : 0;
}

}  // namespace engine
