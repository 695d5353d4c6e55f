#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

class BridgeManager;
namespace engine {
class TextLabel;
}

// The interval between interstitial advertisements, on real (unscaled) time from the
// moment the manager starts, and the countdown label that would announce one. No
// advertisement is shown on this build: the show operations are empty.
class AdsManager : public engine::Component {
    ENGINE_TYPE(AdsManager)
public:
    enum class AdReward { REVIVE = 0 };

    engine::Ref<engine::TextLabel> interstitialText;
    bool isBeforeInterstitial = false;  // a countdown before an interstitial is running
    bool isTimerPaused = false;         // holds the interval timer

    void ShowInterstitialTimer() {}
    void ShowInterstitial() {}
    void ShowReward(AdReward /*reward*/) {}

    bool adsReady() const { return isAdsReady; }
    float timeLeft() const { return timer; }  // below 0 once the interval has run out

    // The label's text with `timer` seconds left: the translation of "BeforeInterstitial"
    // (nothing without one), a blank and the whole seconds left, counted up (4.3 shows 5).
    static std::string CountdownText(float timer);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CheckFields() const;

    float adsInterval = 100;  // seconds of real time between interstitials
    bool isAdsReady = false;
    engine::Ref<BridgeManager> bridgeManager;
    float timer = 0;
};

template <>
struct engine::EnumNames<AdsManager::AdReward> {
    static constexpr const char* names[] = {"REVIVE"};
};
