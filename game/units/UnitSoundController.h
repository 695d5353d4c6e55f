#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

// A unit's four one-shot sounds, played over whatever its source plays; an empty clip is skipped.
class UnitSoundController : public engine::Component {
    ENGINE_TYPE(UnitSoundController)
public:
    void PlayHit();
    void PlayDeath();
    void PlayIdle();
    void PlayAttack();

protected:
    void Awake() override;

private:
    void Play(const engine::AudioClip& clip);

    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip hit, death, idle, attack;
};
