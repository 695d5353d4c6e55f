/*
 * Folds the two sound switches into one of four mixer snapshot names, testing the music switch
 * first.
 */
#include "game/settings/SettingsData.h"

#include "engine/core/Declare.h"

ENGINE_DEFINE_TYPE(SettingsData, engine::Component) {}

std::string SettingsData::GetAudioMixerSnapshotName() {
    if (isMusicEnabled) return isEffectsEnabled ? "MusicWithEffects" : "MusicWithNoEffects";
    return isEffectsEnabled ? "EffectsWithNoMusic" : "NoMusicNoEffects";
}
