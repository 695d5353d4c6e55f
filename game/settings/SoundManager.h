#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

// Owns the game's music. This far it plays the win music; the effects, the
// mixer snapshots and the switches come with the settings work.
class SoundManager : public engine::Component {
    ENGINE_TYPE(SoundManager)
public:
    void WinMusic();

private:
    engine::AudioSource* music = nullptr;
    engine::AudioClip winSound;
};
