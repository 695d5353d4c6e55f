/*
 * Runs one timer and derives the ready flag from it. Once the timer drops below 0 it keeps falling
 * until isBeforeInterstitial is set as well; Update then clears both flags and starts a new
 * interval.
 */
#include "game/services/AdsManager.h"

#include <cmath>

#include "engine/core/Declare.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/ui/TextLabel.h"
#include "game/services/BridgeManager.h"
#include "game/wiring/Injection.h"

using namespace engine;

ENGINE_DEFINE_TYPE(AdsManager, Component) {
    t.Field("interstitialText", &AdsManager::interstitialText);
    t.Field("adsInterval", &AdsManager::adsInterval);
    t.Field("isBeforeInterstitial", &AdsManager::isBeforeInterstitial);
    t.Field("isTimerPaused", &AdsManager::isTimerPaused);
    t.Inject("bridgeManager", &AdsManager::bridgeManager, Quillet::Rule::Any());
    t.Validate(&AdsManager::CheckFields);
}

// The test for a finite number is needed because NaN would pass the comparison with 0.
void AdsManager::CheckFields() const {
    // A timer that never runs out, or restarts below 0 every frame, is no interval.
    if (!std::isfinite(adsInterval) || adsInterval < 0)
        throw FieldError("adsInterval must be a number of seconds of at least 0", "/adsInterval");
}

void AdsManager::Awake() { Quillet::Injector::Inject(*this); }

// Without this the timer would start at 0 and run out in the first unpaused frame.
void AdsManager::Start() { timer = adsInterval; }

void AdsManager::Update() {
    if (!isTimerPaused) timer -= Time::unscaledDeltaTime();
    if (isBeforeInterstitial && isAdsReady) {
        if (timer < 0) {
            isAdsReady = false;
            isBeforeInterstitial = false;
            timer = adsInterval;
            // Ended, also while the game is paused: no stale number stays on screen.
            if (interstitialText) interstitialText->SetText("");
        } else if (interstitialText) {
            interstitialText->SetText(CountdownText(timer));
        }
    }
    // Set after the block above, so the flag is acted on in the next Update at the earliest.
    if (timer < 0 && !isAdsReady) isAdsReady = true;
}

std::string AdsManager::CountdownText(float secondsLeft) {
    const std::string* label = Localization::Translate("BeforeInterstitial");
    // The cast drops the fraction: 0.2 shows 1, and exactly 4 shows 5.
    return (label ? *label : std::string()) + " " + std::to_string(static_cast<int>(secondsLeft) + 1);
}
