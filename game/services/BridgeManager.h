#pragma once
#include "engine/core/Async.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/AdsManager.h"

class DefeatMenu;
class HudManager;
class PlayerUnit;
class SettingsManager;
namespace engine {
class AudioMixer;
}

// Where the game meets a host games platform. The device always counts as a phone. A host
// integration would set isHidden or isAds and send "SetSound" (a declared operation, so a
// message naming it reaches it); on this build nothing does, and authorization is empty.
class BridgeManager : public engine::Component {
    ENGINE_TYPE(BridgeManager)
public:
    bool isHidden = false;  // the host has put the game in the background
    bool isAds = false;     // an advertisement is being shown

    bool IsMobileDevice() const { return true; }
    void AuthorizePlayer() {}
    // Time runs again and the mixer goes back to the sound switches' snapshot at once.
    void ContinueAfterAds();

protected:
    void Awake() override;

private:
    void OnAuthorizePlayerCompleted(bool success);
    // Hidden or advertising: pause and mute; otherwise, two frames later, resume.
    void SetSound();
    engine::AsyncTask SetSoundAsync();
    void SwitchMixer(const std::string& snapshot);

    engine::Ref<engine::AudioMixer> audioMixer;
    engine::Ref<SettingsManager> settingsManager;
    engine::Ref<AdsManager> adsManager;
    // Linked for the host integration; nothing on this build uses them.
    engine::Ref<PlayerUnit> playerUnit;
    engine::Ref<HudManager> hudManager;
    engine::Ref<DefeatMenu> defeatMenu;
    AdsManager::AdReward currentReward = AdsManager::AdReward::REVIVE;
    bool isReadySend = false;
    bool continueAfterInterstitial = true;
};
