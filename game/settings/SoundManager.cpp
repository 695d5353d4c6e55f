#include "game/settings/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Declare.h"

ENGINE_DEFINE_TYPE(SoundManager, engine::Component) {
    t.Field("music", &SoundManager::music);
    t.Field("winSound", &SoundManager::winSound);
    t.Operation("WinMusic", &SoundManager::WinMusic);
}

void SoundManager::WinMusic() {
    music->SetClip(winSound);
    music->Play();
}
