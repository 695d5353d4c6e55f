/*
 * Hands the audio component types to TypeRegistry; call it before loading scenes that use them.
 */
#include "engine/audio/RegisterAudioTypes.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeInfo.h"

namespace engine {

void RegisterAudioTypes() {
    TypeRegistry::Register(AudioSource::StaticType());
    TypeRegistry::Register(AudioMixer::StaticType());
}

}  // namespace engine
