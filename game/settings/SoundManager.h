#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Async.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioMixer;
class AudioSource;
class Toggle;
}  // namespace engine

// Owns the game's music and effects sources, plays the interface and interaction sounds,
// and turns the two sound switches into one of the mixer's four snapshots.
class SoundManager : public engine::Component {
    ENGINE_TYPE(SoundManager)
public:
    engine::Ref<engine::AudioMixer> audioMixer;

    void WinMusic();
    void AmbientMusic();
    // One-shots on the effects source, on top of whatever it plays.
    void ButtonClick();
    void Pick();
    void Equip();
    void Push();
    void Drop();
    // The switches, bound to the settings menu's toggles.
    void SoundToggle();
    // Lets the world run for three frames, also under an open menu, so the change is heard;
    // the rest finishes in a later frame.
    void MusicToggle();

protected:
    void Start() override;

private:
    void PlayEffect(const engine::AudioClip& clip);
    void SwitchToFlags(float seconds);
    engine::AsyncTask MusicToggleAsync();
    float TimeScaleToRestore() const;

    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::AudioSource> sfx;
    engine::AudioClip ambient;
    engine::AudioClip winSound;
    engine::AudioClip comfirm;
    engine::AudioClip pick;
    engine::AudioClip equip;
    engine::AudioClip push;
    engine::AudioClip drop;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> soundToggle;
    // Overlapping music switches: the last one to finish restores what the first one found.
    int musicSwitchesWaiting_ = 0;
    float timeScaleBeforeSwitches_ = 1;
};
