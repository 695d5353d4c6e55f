#include "game/settings/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Declare.h"

ENGINE_DEFINE_TYPE(SoundManager, engine::Component) {
    t.Field("music", &SoundManager::music);
    t.Field("sfx", &SoundManager::sfx);
    t.Field("winSound", &SoundManager::winSound);
    t.Field("comfirm", &SoundManager::comfirm);
    t.Field("pick", &SoundManager::pick);
    t.Field("equip", &SoundManager::equip);
    t.Field("push", &SoundManager::push);
    t.Field("drop", &SoundManager::drop);
    t.Operation("WinMusic", &SoundManager::WinMusic);
    t.Operation("ButtonClick", &SoundManager::ButtonClick);
    t.Operation("Pick", &SoundManager::Pick);
    t.Operation("Equip", &SoundManager::Equip);
    t.Operation("Push", &SoundManager::Push);
    t.Operation("Drop", &SoundManager::Drop);
}

void SoundManager::WinMusic() {
    music->SetClip(winSound);
    music->Play();
}

void SoundManager::ButtonClick() { PlayEffect(comfirm); }
void SoundManager::Pick() { PlayEffect(pick); }
void SoundManager::Equip() { PlayEffect(equip); }
void SoundManager::Push() { PlayEffect(push); }
void SoundManager::Drop() { PlayEffect(drop); }

// An empty clip field is silence; the effects source is scene contract, but a scene
// without one stays quiet rather than failing every press.
void SoundManager::PlayEffect(const engine::AudioClip& clip) {
    if (sfx) sfx->PlayOneShot(clip);
}
