#pragma once
#include <string>

#include "engine/core/Component.h"

// The two sound switches, kept for the whole process: a new game keeps them, a new launch
// starts with both on. Used through its static members only; an instance does nothing.
class SettingsData : public engine::Component {
    ENGINE_TYPE(SettingsData)
public:
    static inline bool isMusicEnabled = true;
    static inline bool isEffectsEnabled = true;

    // The mixer snapshot that carries the switches' audible effect.
    static std::string GetAudioMixerSnapshotName();
};
