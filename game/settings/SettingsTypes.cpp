/*
 * Registers SettingsData, the one type handled here, with the engine's type registry.
 */
#include "game/settings/SettingsTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/settings/SettingsData.h"

void RegisterSettingsTypes() { engine::TypeRegistry::Register(SettingsData::StaticType()); }
