/*
 * Registers MassInjector alone; the lookup rules are field attributes, not components.
 */
#include "game/wiring/WiringTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/wiring/Utils/MassInjector.h"

namespace Quillet {

void RegisterWiringTypes() { engine::TypeRegistry::Register(MassInjector::StaticType()); }

}  // namespace Quillet
