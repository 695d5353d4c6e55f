#pragma once
#include "engine/core/Component.h"

// The settings menu's manager. So far it carries the game's pause flag, which the
// defeat menu raises and its revive button lowers; the menu itself comes with its work.
class SettingsManager : public engine::Component {
    ENGINE_TYPE(SettingsManager)
public:
    bool isPaused = false;
};
