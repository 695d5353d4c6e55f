#pragma once
#include "engine/audio/AudioClip.h"

namespace engine {

// One thing an audio source was asked to do, as the source records it.
struct AudioRequest {
    enum class Kind { Play, PlayOneShot, Stop, Mute, Unmute };

    Kind kind = Kind::Play;
    AudioClip clip;          // Play: the source's clip; PlayOneShot: the one-shot's clip
    float volumeScale = 1;   // PlayOneShot
    float time = 0;          // unscaled time of the request
};

}  // namespace engine
