/*
 * Registers AdsManager, the one type handled here, with the engine's type registry.
 */
#include "game/services/ServiceTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/services/AdsManager.h"

void RegisterServiceTypes() { engine::TypeRegistry::Register(AdsManager::StaticType()); }
