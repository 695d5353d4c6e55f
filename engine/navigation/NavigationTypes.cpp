/*
 * Passes the StaticType() of the settings, surface, agent and block volume classes to
 * TypeRegistry, one after another.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBlockVolume.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

// Nothing here discovers types by itself: a further navigation type needs its own Register line.
void RegisterNavigationTypes() {
    TypeRegistry::Register(NavMeshSettings::StaticType());
    TypeRegistry::Register(NavMeshSurface::StaticType());
    TypeRegistry::Register(NavMeshAgent::StaticType());
    TypeRegistry::Register(NavMeshBlockVolume::StaticType());
}

}  // namespace engine
