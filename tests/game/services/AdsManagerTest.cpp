/*
 * Checks the timer that makes advertisements ready, the reset after a countdown and the
 * countdown's text. Start() creates the manager with its flags already set, and Frames() then
 * advances real time by 1/8 s a frame, even with the time scale at 0. The timer starts at 100,
 * falls to 0 after 800 frames and reports ready once it is below 0. The text tests need only the
 * localization, which is shared state and is shut down after each of them.
 */
#include "game/services/AdsManager.h"

#include "../GameFixture.h"
#include "engine/core/FieldCodec.h"
#include "engine/loc/Localization.h"
#include "engine/ui/TextLabel.h"
#include "NoReferences.h"
#include "game/services/BridgeManager.h"
#include "tests/engine/loc/TempFolder.h"

using namespace engine;

namespace {

class Ads : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Add<BridgeManager>(Make("Bridge"));
        object = &Make("Ads");
    }
    AdsManager& Start(bool timerPaused = false, bool beforeInterstitial = false) {
        return Add<AdsManager>(*object, [&](AdsManager& a) {
            a.isTimerPaused = timerPaused;
            a.isBeforeInterstitial = beforeInterstitial;
        });
    }
    GameObject* object = nullptr;
};

TEST_F(Ads, ReadyInTheFirstFrameByWhichMoreThanTheIntervalOfRealTimeHasPassedWhilePaused) {
    AdsManager& ads = Start();
    Time::SetTimeScale(0);
    Frames(800);  // 100 s of real time: the timer is at 0, not below
    EXPECT_FLOAT_EQ(ads.timeLeft(), 0);
    // Ready needs a value strictly below 0. Steps of 1/8 s are exact in binary, so 800 of them
    // land on 0 itself.
    EXPECT_FALSE(ads.adsReady());
    Frames(1);
    EXPECT_TRUE(ads.adsReady());
    EXPECT_FLOAT_EQ(Time::time(), 0);  // no game time passed meanwhile
    Frames(8);
    EXPECT_TRUE(ads.adsReady());
    EXPECT_FLOAT_EQ(ads.timeLeft(), -1.125f);  // it runs on below 0
}

TEST_F(Ads, AHeldTimerStaysAtTheIntervalAndNeverGetsReady) {
    AdsManager& ads = Start(true);
    // These are 125 s, enough for a running timer to have passed the interval.
    Frames(1000);
    EXPECT_FLOAT_EQ(ads.timeLeft(), 100);
    EXPECT_FALSE(ads.adsReady());
}

TEST_F(Ads, ACountdownEndingWhilePausedClearsBothFlagsTheNextFrameAndRestartsTheInterval) {
    AdsManager& ads = Start(false, true);
    TextLabel& label = Make("Countdown").AddComponent<TextLabel>();
    label.SetText("stale");
    ads.interstitialText = &label;
    Time::SetTimeScale(0);
    Frames(801);
    EXPECT_TRUE(ads.adsReady());
    EXPECT_TRUE(ads.isBeforeInterstitial);
    // Becoming ready and clearing the flags take separate frames, so other code has one frame in
    // which it can see both flags set.
    Frames(1);
    EXPECT_FALSE(ads.adsReady());
    EXPECT_FALSE(ads.isBeforeInterstitial);
    EXPECT_FLOAT_EQ(ads.timeLeft(), 100);
    EXPECT_EQ(label.text(), "");
    Frames(1);
    EXPECT_FLOAT_EQ(ads.timeLeft(), 99.875f);  // the next interval runs on real time too
}

TEST_F(Ads, ARefusedIntervalNamesItsField) {
    AdsManager& ads = Start();
    NoReferences ctx;
    // Loading accepts the negative number without complaint; it is the validation afterwards that
    // refuses it.
    AdsManager::StaticType().FindField("adsInterval")->load(ads, Json(-1), ctx);
    try {
        AdsManager::StaticType().Validate(ads);
        FAIL() << "a negative interval was accepted";
    } catch (const FieldError& e) {
        EXPECT_NE(std::string(e.what()).find("adsInterval"), std::string::npos);
    }
}

class Countdown : public ::testing::Test {
protected:
    void TearDown() override { Localization::Shutdown(); }
    TempFolder folder;
};

TEST_F(Countdown, ShowsTheLabelAndTheWholeSecondsLeftCountedUp) {
    folder.Write("lang/English.json", R"({"language": "English", "entries": {"BeforeInterstitial": "Ad in"}})");
    Localization::Initialize(folder.path() / "lang", {});
    EXPECT_EQ(AdsManager::CountdownText(4.3f), "Ad in 5");
    EXPECT_EQ(AdsManager::CountdownText(0.2f), "Ad in 1");
    // The number is the whole part plus one, not a rounding up: 0 shows 1 and 5 shows 6, while 4.3
    // shows 5 either way.
    EXPECT_EQ(AdsManager::CountdownText(0), "Ad in 1");
    EXPECT_EQ(AdsManager::CountdownText(5), "Ad in 6");
}

TEST_F(Countdown, WithoutATranslationOnlyTheBlankAndTheNumber) {
    Localization::Shutdown();
    // A missing translation gives an empty label, but the blank before the number stays.
    EXPECT_EQ(AdsManager::CountdownText(4.3f), " 5");
}

}  // namespace
