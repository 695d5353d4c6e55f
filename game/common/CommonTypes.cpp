/*
 * Puts the shared SetupManager component into the engine's type registry.
 */
#include "game/common/CommonTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/common/SetupManager.h"

void RegisterCommonTypes() { engine::TypeRegistry::Register(SetupManager::StaticType()); }
