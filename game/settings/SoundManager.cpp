#include "game/settings/SoundManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Declare.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Toggle.h"
#include "game/settings/SettingsData.h"
#include "game/settings/SettingsManager.h"

using namespace engine;

ENGINE_DEFINE_TYPE(SoundManager, Component) {
    t.Field("audioMixer", &SoundManager::audioMixer);
    t.Field("music", &SoundManager::music);
    t.Field("sfx", &SoundManager::sfx);
    t.Field("ambient", &SoundManager::ambient);
    t.Field("winSound", &SoundManager::winSound);
    t.Field("comfirm", &SoundManager::comfirm);
    t.Field("pick", &SoundManager::pick);
    t.Field("equip", &SoundManager::equip);
    t.Field("push", &SoundManager::push);
    t.Field("drop", &SoundManager::drop);
    t.Field("musicToggle", &SoundManager::musicToggle);
    t.Field("soundToggle", &SoundManager::soundToggle);
    t.Operation("WinMusic", &SoundManager::WinMusic);
    t.Operation("AmbientMusic", &SoundManager::AmbientMusic);
    t.Operation("ButtonClick", &SoundManager::ButtonClick);
    t.Operation("Pick", &SoundManager::Pick);
    t.Operation("Equip", &SoundManager::Equip);
    t.Operation("Push", &SoundManager::Push);
    t.Operation("Drop", &SoundManager::Drop);
    t.Operation("SoundToggle", &SoundManager::SoundToggle);
    t.Operation("MusicToggle", &SoundManager::MusicToggle);
}

void SoundManager::Start() {
    SwitchToFlags(0.5f);
    // Through the ordinary setter: a toggle that changes raises its event as a click would.
    if (musicToggle) musicToggle->SetIsOn(SettingsData::isMusicEnabled);
    if (soundToggle) soundToggle->SetIsOn(SettingsData::isEffectsEnabled);
}

void SoundManager::WinMusic() {
    music->SetClip(winSound);
    music->Play();
}

void SoundManager::AmbientMusic() {
    music->SetClip(ambient);
    music->Play();
}

void SoundManager::ButtonClick() { PlayEffect(comfirm); }
void SoundManager::Pick() { PlayEffect(pick); }
void SoundManager::Equip() { PlayEffect(equip); }
void SoundManager::Push() { PlayEffect(push); }
void SoundManager::Drop() { PlayEffect(drop); }

void SoundManager::SoundToggle() {
    ButtonClick();
    if (soundToggle) SettingsData::isEffectsEnabled = soundToggle->isOn();
    SwitchToFlags(0);
}

void SoundManager::MusicToggle() { Async::Run(MusicToggleAsync()); }

AsyncTask SoundManager::MusicToggleAsync() {
    if (musicSwitchesWaiting_++ == 0) timeScaleBeforeSwitches_ = Time::timeScale();
    ButtonClick();
    if (musicToggle) SettingsData::isMusicEnabled = musicToggle->isOn();
    Time::SetTimeScale(1);
    SwitchToFlags(0);
    co_await NextFrames{3};
    if (IsDestroyed()) co_return;
    if (--musicSwitchesWaiting_ == 0) Time::SetTimeScale(TimeScaleToRestore());
}

float SoundManager::TimeScaleToRestore() const {
    // A stopped clock belongs to a raised pause flag: once the menu was closed meanwhile,
    // stopping the world again would leave the game frozen without a menu.
    if (timeScaleBeforeSwitches_ == 0) {
        const SettingsManager* settings = scene().FindAnyObjectByType<SettingsManager>(true);
        if (settings && !settings->isPaused) return 1;
    }
    return timeScaleBeforeSwitches_;
}

void SoundManager::SwitchToFlags(float seconds) {
    if (audioMixer) audioMixer->TransitionTo(SettingsData::GetAudioMixerSnapshotName(), seconds);
}

// An empty clip field is silence; the effects source is scene contract, but a scene
// without one stays quiet rather than failing every press.
void SoundManager::PlayEffect(const engine::AudioClip& clip) {
    if (sfx) sfx->PlayOneShot(clip);
}
