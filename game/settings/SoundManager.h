#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

// Owns the game's music and effects sources and plays the interface and interaction
// sounds. The mixer snapshots and the switches come with the settings work.
class SoundManager : public engine::Component {
    ENGINE_TYPE(SoundManager)
public:
    void WinMusic();
    // One-shots on the effects source, on top of whatever it plays.
    void ButtonClick();
    void Pick();
    void Equip();
    void Push();
    void Drop();

private:
    void PlayEffect(const engine::AudioClip& clip);

    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::AudioSource> sfx;
    engine::AudioClip winSound;
    engine::AudioClip comfirm;
    engine::AudioClip pick;
    engine::AudioClip equip;
    engine::AudioClip push;
    engine::AudioClip drop;
};
