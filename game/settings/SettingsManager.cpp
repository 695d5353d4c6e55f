#include "game/settings/SettingsManager.h"

#include "engine/core/Declare.h"

ENGINE_DEFINE_TYPE(SettingsManager, engine::Component) {}
