// The start lever's swing and the bridge lever's timed operation.
#include "game/train/BridgeLever.h"

#include "../PlayFixture.h"
#include "engine/scene/SceneLoader.h"
#include "game/train/TrainStarter.h"

using namespace engine;

namespace {

class Levers : public PlayFixture {
protected:
    // The player must be on the train, since the train stops its engine when the player is off it.
    void SetUp() override {
        PlayFixture::SetUp();
        BuildPlay();
        controller->isOnTrain = true;
        Frames(1);
    }
    // The lever rests at 10 degrees, not 0, to show that the swing is relative and ends at the
    // angle it began from. The frame lets the component start before the first push.
    TrainStarter& Starter() {
        GameObject& g = Make("Lever", train);
        g.transform().SetLocalEulerAngles({10, 0, 0});
        TrainStarter& s = Add<TrainStarter>(g);
        Frames(1);
        return s;
    }
    // The objects are made before the fields that name them. Enemies starts inactive, so a test
    // can see the operation switch it on.
    BridgeLever& Wheel(float duration = 120) {
        Make("Bridge Deck");
        Make("Border");
        Ui("Enemies", nullptr, false);
        return Add<BridgeLever>(Make("Wheel"), [&](BridgeLever& b) {
            b.operationDuration = duration;
            Field(b, "bridgeTransform", "Bridge Deck");
            Field(b, "endBorder", "Border");
            Field(b, "endEnemies", "Enemies");
        });
    }
    // The local x angle in degrees, within -180..180.
    float Pitch(const std::string& name) {
        const float a = Object(name).transform().localEulerAngles().x;
        // The angle is read as 0 to 360, so a pulled lever at -35 degrees comes back as 325; 325 -
        // 360 = -35.
        return a > 180 ? a - 360 : a;
    }
};

TEST_F(Levers, TheStartLeverTogglesTheEngineAndSwingsOutAndBackIgnoringPushesMeanwhile) {
    TrainStarter& lever = Starter();
    lever.PushAction();
    EXPECT_TRUE(trainManager->isEngineRunning);
    EXPECT_TRUE(lever.animating());
    Seconds(0.5f);  // pulled: −45 from its 10 degrees
    EXPECT_NEAR(Pitch("Lever"), -35, 0.5f);
    lever.PushAction();  // ignored: neither the engine nor the swing changes
    EXPECT_TRUE(trainManager->isEngineRunning);
    Seconds(0.5f);
    EXPECT_FALSE(lever.animating());
    EXPECT_NEAR(Pitch("Lever"), 10, 1e-3f);
    lever.PushAction();
    EXPECT_FALSE(trainManager->isEngineRunning);  // stops at once; the train coasts
}

// The swing doesn't depend on the engine: a refused start still plays it in full and ends it
// within the second.
TEST_F(Levers, WithoutFuelTheStartIsRefusedAndTheLeverStillSwings) {
    trainManager->currentFuel = 0;
    TrainStarter& lever = Starter();
    lever.PushAction();
    EXPECT_FALSE(trainManager->isEngineRunning);
    EXPECT_EQ(messageLabel->text(), "No fuel! Throw coal into the firebox.");
    EXPECT_TRUE(lever.animating());
    Seconds(1);
    EXPECT_FALSE(lever.animating());
}

// Minutes and seconds are each rounded down, so 9.75 reads 00:09, and just below zero both become
// -1. Under ten seconds the colour follows the fraction of the second, from yellow near its
// beginning to red at its end: yellow's green of about 0.9216 times 0.75 gives 0.6912 for 9.75,
// and times 0.25 gives 0.2304 for 9.25.
TEST_F(Levers, TheTimerReadsMinutesAndSecondsWhiteAboveTenThenYellowToRed) {
    const struct {
        float t;
        const char* text;
        Color color;
    } cases[] = {
        {120, "02:00", kWhite},
        {125, "02:05", kWhite},
        {30, "00:30", kWhite},
        {10, "00:10", kWhite},
        {9.75f, "00:09", {1, 0.69117647f, 0.011764707f, 1}},
        {9.25f, "00:09", {1, 0.23039216f, 0.0039215689f, 1}},
        {0.5f, "00:00", {1, 0.460784315f, 0.0078431375f, 1}},
        {-0.01f, "-01:-01", {1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(BridgeLever::TimerText(c.t), c.text);
        const Color got = BridgeLever::TimerColor(c.t);
        EXPECT_NEAR(got.r, c.color.r, 1e-6f);
        EXPECT_NEAR(got.g, c.color.g, 1e-6f);
        EXPECT_NEAR(got.b, c.color.b, 1e-6f);
        EXPECT_EQ(got.a, 1);
    }
}

// The deck goes from -60 to 0 degrees in 30 s, which is 2 degrees a second: after 10 s it stands
// at -40. The train is blocked first so that the end of the operation has something to free.
TEST_F(Levers, TheBridgeOperationCountsDownLowersTheBridgeAndFreesTheTrain) {
    BridgeLever& wheel = Wheel(30);
    EXPECT_NEAR(Pitch("Bridge Deck"), -60, 1e-3f);
    trainManager->SetCantMove();
    wheel.PushAction();
    EXPECT_TRUE(Object("Enemies").activeSelf());
    EXPECT_TRUE(Object("Timer").activeSelf());
    EXPECT_EQ(Text("Timer").text(), "00:30");
    EXPECT_EQ(Text("Timer").color(), kWhite);

    Seconds(10);
    wheel.PushAction();  // changes nothing: the countdown goes on
    EXPECT_NEAR(wheel.remaining(), 20, 1e-3f);
    EXPECT_NEAR(Pitch("Bridge Deck"), -40, 0.5f);  // an even rate
    const float spin = Pitch("Wheel");
    Frames(1);
    EXPECT_NE(Pitch("Wheel"), spin);  // the wheel turns all the while

    // With the 10 s and the single frame before it, 20.625 s have passed and 9.375 s remain: the
    // timer shows 9 and has left white.
    Seconds(10.5f);
    EXPECT_EQ(Text("Timer").text(), "00:09");
    EXPECT_LT(Text("Timer").color().g, 1);
    EXPECT_TRUE(trainManager->cantMove);

    // This brings the total to 30.125 s, just past the duration, so the operation has ended.
    Seconds(9.5f);
    EXPECT_FALSE(wheel.operating());
    EXPECT_FALSE(Object("Timer").activeSelf());
    EXPECT_FALSE(Object("Border").activeSelf());
    EXPECT_FALSE(trainManager->cantMove);
    EXPECT_FALSE(trainManager->isEngineRunning);  // freed, not started
    EXPECT_NEAR(Pitch("Bridge Deck"), 0, 0.5f);
    // Compared for equality, without a tolerance, since a stopped wheel must not move at all.
    const float stopped = Pitch("Wheel");
    Frames(2);
    EXPECT_EQ(Pitch("Wheel"), stopped);
}

// The 60 s are twice the whole duration, but at a time scale of 0 they take nothing from the 29 s
// left.
TEST_F(Levers, TheOperationFreezesWithTheClock) {
    BridgeLever& wheel = Wheel(30);
    wheel.PushAction();
    Seconds(1);
    Time::SetTimeScale(0);
    Seconds(60);
    EXPECT_TRUE(wheel.operating());
    EXPECT_NEAR(wheel.remaining(), 29, 1e-3f);
}

class BridgeScene : public GameFixture {};

// The references that are given all point at the wheel itself, which keeps the scene to one
// object. Each case has a single fault, and the error must name the file and the exact path of
// that field.
TEST_F(BridgeScene, ASceneWithoutTheBridgeOrWithAStillWheelIsRefusedWhenItLoads) {
    const struct {
        const char* fields;
        const char* pointer;
    } cases[] = {
        {R"({"endBorder": "w", "endEnemies": "w"})", "/bridgeTransform"},
        {R"({"bridgeTransform": "w", "endBorder": "w", "endEnemies": "w", "rotationSpeed": 0})", "/rotationSpeed"},
    };
    for (const auto& c : cases) {
        Json doc = Json::parse(R"({"objects": [{"name": "Wheel", "id": "w", "components": [{"type": "BridgeLever"}]}]})");
        doc["objects"][0]["components"][0]["fields"] = Json::parse(c.fields);
        try {
            SceneLoader::LoadJson(scene(), doc, "bridge.json");
            // Reached when loading throws nothing, which would mean the bad scene was accepted.
            ADD_FAILURE() << "loaded";
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("bridge.json at /objects/0/components/0/fields") + c.pointer),
                      std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
