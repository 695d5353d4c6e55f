/*
 * Switches time, sound, the pause flags and the cursor together when the game is interrupted or
 * resumed. SetSound starts a task that reads isHidden and isAds once, before its wait, so they
 * must be set before the call. ContinueAfterAds restores only time and sound and leaves the flags
 * as they are.
 */
#include "game/services/BridgeManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Declare.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/hud/DefeatMenu.h"
#include "game/hud/HudManager.h"
#include "game/settings/SettingsData.h"
#include "game/settings/SettingsManager.h"
#include "game/units/PlayerUnit.h"
#include "game/wiring/Injection.h"

using namespace engine;

ENGINE_DEFINE_TYPE(BridgeManager, Component) {
    t.Field("audioMixer", &BridgeManager::audioMixer);
    t.Field("isHidden", &BridgeManager::isHidden);
    t.Field("isAds", &BridgeManager::isAds);
    t.Inject("settingsManager", &BridgeManager::settingsManager, Quillet::Rule::Any());
    t.Inject("playerUnit", &BridgeManager::playerUnit, Quillet::Rule::Any());
    t.Inject("hudManager", &BridgeManager::hudManager, Quillet::Rule::Any());
    t.Inject("defeatMenu", &BridgeManager::defeatMenu, Quillet::Rule::Any());
    t.Inject("adsManager", &BridgeManager::adsManager, Quillet::Rule::Any());
    t.Operation("AuthorizePlayer", &BridgeManager::AuthorizePlayer);
    t.Operation("ContinueAfterAds", &BridgeManager::ContinueAfterAds);
    t.Operation("SetSound", &BridgeManager::SetSound);
}

void BridgeManager::Awake() { Quillet::Injector::Inject(*this); }

void BridgeManager::OnAuthorizePlayerCompleted(bool success) {
    if (!success) Log::Warning("User authorize failed");
}

void BridgeManager::ContinueAfterAds() {
    Time::SetTimeScale(1);
    SwitchMixer(SettingsData::GetAudioMixerSnapshotName());
}

void BridgeManager::SetSound() { Async::Run(SetSoundAsync()); }

AsyncTask BridgeManager::SetSoundAsync() {
    if (isHidden || isAds) {
        Time::SetTimeScale(1);
        if (settingsManager) settingsManager->isPaused = true;
        // The ads timer counts unscaled time, so a time scale of 0 would not stop it; it needs
        // this flag.
        if (adsManager) adsManager->isTimerPaused = true;
        SwitchMixer("NoMusicNoEffects");
        // Time stops one frame after the mixer switch, not together with it.
        co_await NextFrames{1};
        if (IsDestroyed()) co_return;
        Time::SetTimeScale(0);
    } else {
        co_await NextFrames{2};
        // The component can be destroyed during the wait, and the lines below use its members.
        if (IsDestroyed()) co_return;
        Time::SetTimeScale(1);
        SwitchMixer(SettingsData::GetAudioMixerSnapshotName());
        if (settingsManager) settingsManager->isPaused = false;
        if (adsManager) adsManager->isTimerPaused = false;
        // PlayerController locks the cursor only in its Start, so resuming has to lock it again.
        Input::SetCursorLockMode(CursorLockMode::Locked);
    }
}

void BridgeManager::SwitchMixer(const std::string& snapshot) {
    if (audioMixer) audioMixer->TransitionTo(snapshot, 0);
}
